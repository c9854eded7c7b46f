#include "shown_text.h"

#include <cstdint>

#include "cp852.h"

namespace app {

namespace {

// Characters a terminal shows as nothing, that change the order or the lines
// of the text around them (Unicode's format characters and separators).
bool IsInvisibleFormat(char32_t c) {
  return c == 0xAD || c == 0x61C || c == 0x70F || c == 0x180E || (c >= 0x200B && c <= 0x200F) ||
         (c >= 0x2028 && c <= 0x202E) || (c >= 0x2060 && c <= 0x206F) || c == 0xFEFF || (c >= 0xFFF9 && c <= 0xFFFB) ||
         (c >= 0xE0000 && c <= 0xE007F);
}

// The length of a well-formed UTF-8 character at text[i] that a terminal
// shows as a glyph (no C1 control, no surrogate, no overlong form, no
// invisible format character), or 0.
std::size_t PrintableUtf8Length(std::string_view text, std::size_t i) {
  std::size_t end = i;
  const std::optional<char32_t> code_point = console::cp852::DecodeUtf8(text, end);
  if (!code_point) return 0;
  const std::size_t length = end - i;
  const char32_t shortest_from[] = {0, 0, 0x80, 0x800, 0x10000};
  if (length < 2 || *code_point < shortest_from[length]) return 0;
  if (*code_point < 0xA0 || (*code_point >= 0xD800 && *code_point < 0xE000) || *code_point > 0x10FFFF) return 0;
  if (IsInvisibleFormat(*code_point)) return 0;
  return length;
}

void AppendEscaped(std::string& out, unsigned char byte) {
  constexpr char kHex[] = "0123456789abcdef";
  out += "\\x";
  out += kHex[byte >> 4];
  out += kHex[byte & 0xF];
}

}  // namespace

std::string EscapedArgument(std::string_view raw, bool utf8, bool longer) {
  std::string shown;
  std::size_t i = 0;
  for (std::size_t characters = 0; i < raw.size() && characters < kShownCharacters; ++characters) {
    const auto byte = static_cast<unsigned char>(raw[i]);
    if (byte == '\\') {
      shown += "\\\\";
      ++i;
    } else if (byte >= 0x20 && byte < 0x7F) {
      shown += static_cast<char>(byte);
      ++i;
    } else if (const std::size_t length = utf8 && byte >= 0x80 ? PrintableUtf8Length(raw, i) : 0; length > 0) {
      shown += raw.substr(i, length);
      i += length;
    } else {
      AppendEscaped(shown, byte);
      ++i;
    }
  }
  if (i < raw.size() || longer) shown += "...";
  return shown;
}

ShownText ShownText::FromEnvironment() { return ShownText(console::LocaleCharacterSet()); }

std::string ShownText::Catalogue(std::string_view cp852) const {
  const std::size_t first = cp852.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  const std::string_view bare = cp852.substr(first, cp852.find_last_not_of(' ') - first + 1);
  std::string shown;
  for (const char c : bare) characters_.AppendGlyph(shown, static_cast<std::uint8_t>(c));
  return shown;
}

}  // namespace app
