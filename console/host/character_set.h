#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace console {

// The character set the terminal shows and types in, as tables built once:
// the bytes that show each code page 852 cell byte, and for an 8-bit set the
// cell byte each typed byte stands for.
class CharacterSet {
 public:
  // UTF-8, where every glyph of the code page has its own character.
  static const CharacterSet& Utf8();

  // Plain ASCII: everything beyond it shows as its readable fallback.
  static CharacterSet Ascii();

  // A set the C library's iconv can convert to, by the name a locale gives
  // its codeset ("ISO-8859-2", "CP1250", "CP852"); nullopt when iconv does
  // not know it or it is no 8-bit set that keeps ASCII as it is.
  static std::optional<CharacterSet> Named(const std::string& codeset);

  bool IsUtf8() const { return utf8_; }

  // What the terminal is sent for a cell's byte: never a control character.
  std::string_view Glyph(std::uint8_t cell_byte) const { return glyphs_[cell_byte]; }
  void AppendGlyph(std::string& out, std::uint8_t cell_byte) const { out += glyphs_[cell_byte]; }

  // In an 8-bit set, the cell byte of a typed byte of 128 or more; nullopt
  // when the code page lacks its character.
  std::optional<std::uint8_t> CellByteOfTyped(std::uint8_t typed) const;

 private:
  static constexpr std::int16_t kNoCellByte = -1;

  CharacterSet() = default;

  bool utf8_ = false;
  std::array<std::string, 256> glyphs_;
  std::array<std::int16_t, 128> typed_upper_half_{};
};

}  // namespace console
