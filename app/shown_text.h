#pragma once

// Texts the command line writes for a person: catalogue texts in the
// locale's character set, as the screens draw them, and arguments with every
// byte that could act on a terminal escaped.

#include <cstddef>
#include <string>
#include <string_view>

#include "real_terminal.h"

namespace app {

// The argument with control bytes, a backslash and, where the set is not
// UTF-8 or the UTF-8 is broken, every byte from 128 up written as \xHH. In a
// UTF-8 set a well-formed character from U+00A0 up stays as it is, but for
// the invisible format characters (bidirectional controls, zero widths, line
// and paragraph separators, byte order mark), whose bytes are escaped too:
// they could reorder or hide the message around them. Only the first
// kShownCharacters characters are shown, then "..."; `longer` says the raw
// text was already cut from something longer.
std::string EscapedArgument(std::string_view raw, bool utf8, bool longer = false);

// How much of an argument a message repeats.
inline constexpr std::size_t kShownCharacters = 48;

class ShownText {
 public:
  explicit ShownText(console::CharacterSet characters) : characters_(std::move(characters)) {}

  // The set of LC_ALL, LC_CTYPE or LANG, chosen as the screens choose it.
  static ShownText FromEnvironment();

  // A code page 852 catalogue text without its leading and trailing blanks.
  std::string Catalogue(std::string_view cp852) const;
  std::string Argument(std::string_view raw, bool longer = false) const {
    return EscapedArgument(raw, characters_.IsUtf8(), longer);
  }

 private:
  console::CharacterSet characters_;
};

}  // namespace app
