#pragma once

// Names of parameterised cases that say what each case is, in the letters,
// digits and underscores gtest allows, so that ctest lists readable names
// rather than the bytes of a parameter.

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace case_names {

// The word for a character a name cannot hold: signs and points everywhere,
// inside double quotes every character ("space", "comma", "x09"); empty for
// a character that only separates.
inline std::string SpeltOut(char c, bool quoted) {
  struct Spelling {
    char character;
    const char* word;
    bool everywhere;
  };
  static constexpr Spelling kSpellings[] = {
      {'-', "minus", true}, {'+', "plus", true},  {'.', "point", true},    {' ', "space", false}, {',', "comma", false},
      {'&', "amp", false},  {'!', "bang", false}, {'%', "percent", false}, {'#', "hash", false},  {'_', nullptr, false},
  };
  for (const Spelling& spelling : kSpellings) {
    if (spelling.character != c) continue;
    if (!spelling.everywhere && !quoted) return {};
    return spelling.word ? spelling.word : "";
  }
  if (!quoted) return {};
  static constexpr char kHex[] = "0123456789ABCDEF";
  const auto byte = static_cast<unsigned char>(c);
  return {'x', kHex[byte >> 4], kHex[byte & 15]};
}

// A name from a text: letters and digits kept, "->" is "gives", an empty
// quoted string "empty", other characters spelt out or, where they only
// separate, one underscore for a run of them.
inline std::string Identifier(std::string_view text) {
  std::string name;
  bool quoted = false;
  auto separate = [&name] {
    if (!name.empty() && name.back() != '_') name += '_';
  };
  auto word = [&](std::string_view spelt) {
    separate();
    name += spelt;
    if (!spelt.empty()) name += '_';
  };
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    const bool next_is = i + 1 < text.size();
    if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) {
      name += c;
    } else if (c == '"') {
      if (!quoted && next_is && text[i + 1] == '"') word("empty");
      quoted = !quoted;
      separate();
    } else if (c == '-' && !quoted && next_is && text[i + 1] == '>') {
      word("gives");
      ++i;
    } else {
      word(SpeltOut(c, quoted));
    }
  }
  while (!name.empty() && name.back() == '_') name.pop_back();
  return name.empty() ? "empty" : name;
}

// The parameter as gtest prints it, for parameters whose printer already says
// what the case is.
struct Printed {
  template <class T>
  std::string operator()(const testing::TestParamInfo<T>& info) const {
    return Identifier(testing::PrintToString(info.param));
  }
};

// The case's own name field.
struct ByName {
  template <class T>
  std::string operator()(const testing::TestParamInfo<T>& info) const {
    return Identifier(info.param.name);
  }
};

}  // namespace case_names
