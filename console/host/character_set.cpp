#include "character_set.h"

#include <iconv.h>

#include <cerrno>

#include "cp852.h"
#include "glyph_fallback.h"
#include "terminal_glyph.h"

namespace console {
namespace {

// One conversion direction of iconv, closed when it goes.
class Converter {
 public:
  Converter(const std::string& to, const std::string& from) : cd_(iconv_open(to.c_str(), from.c_str())) {}
  ~Converter() {
    if (Valid()) iconv_close(cd_);
  }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;

  bool Valid() const { return cd_ != reinterpret_cast<iconv_t>(-1); }

  // The whole of `input` converted from a fresh state, or nullopt when a
  // character has no form in the target set or the input is unfinished.
  std::optional<std::string> Convert(std::string input) {
    iconv(cd_, nullptr, nullptr, nullptr, nullptr);
    char output[32];
    char* in = input.data();
    std::size_t in_left = input.size();
    char* out = output;
    std::size_t out_left = sizeof output;
    if (iconv(cd_, &in, &in_left, &out, &out_left) == static_cast<std::size_t>(-1) || in_left != 0) return std::nullopt;
    // A stateful set may need bytes that end its shift state.
    if (iconv(cd_, nullptr, nullptr, &out, &out_left) == static_cast<std::size_t>(-1)) return std::nullopt;
    return std::string(output, sizeof output - out_left);
  }

 private:
  iconv_t cd_;
};

std::string Utf32Le(char32_t code_point) {
  std::string bytes(4, '\0');
  for (int i = 0; i < 4; ++i) bytes[static_cast<std::size_t>(i)] = static_cast<char>((code_point >> (8 * i)) & 0xFF);
  return bytes;
}

char32_t FromUtf32Le(std::string_view bytes) {
  char32_t code_point = 0;
  for (int i = 3; i >= 0; --i) code_point = (code_point << 8) | static_cast<unsigned char>(bytes[static_cast<std::size_t>(i)]);
  return code_point;
}

// Bytes a terminal would take as a control function instead of a glyph.
bool Printable(std::string_view bytes) {
  for (char c : bytes) {
    const auto u = static_cast<unsigned char>(c);
    if (u < 0x20 || u == 0x7F) return false;
  }
  return !bytes.empty();
}

}  // namespace

const CharacterSet& CharacterSet::Utf8() {
  static const CharacterSet utf8 = [] {
    CharacterSet set;
    set.utf8_ = true;
    for (int byte = 0; byte < 256; ++byte) console::AppendGlyph(set.glyphs_[byte], static_cast<std::uint8_t>(byte));
    set.typed_upper_half_.fill(kNoCellByte);
    return set;
  }();
  return utf8;
}

CharacterSet CharacterSet::Ascii() {
  CharacterSet set;
  for (int byte = 0; byte < 256; ++byte) {
    const auto b = static_cast<std::uint8_t>(byte);
    set.glyphs_[b] = std::string(1, b >= 0x20 && b < 0x7F ? static_cast<char>(b) : GlyphFallback(b));
  }
  set.typed_upper_half_.fill(kNoCellByte);
  return set;
}

std::optional<CharacterSet> CharacterSet::Named(const std::string& codeset) {
  if (codeset.empty()) return std::nullopt;  // iconv would take it as the C locale's
  Converter to_terminal(codeset, "UTF-32LE");
  Converter from_terminal("UTF-32LE", codeset);
  if (!to_terminal.Valid() || !from_terminal.Valid()) return std::nullopt;
  CharacterSet set;
  for (int byte = 0; byte < 256; ++byte) {
    const auto b = static_cast<std::uint8_t>(byte);
    const std::optional<std::string> shown = to_terminal.Convert(Utf32Le(TerminalGlyph(b)));
    if (b >= 0x20 && b < 0x7F && shown != std::string(1, static_cast<char>(b))) return std::nullopt;
    set.glyphs_[b] = shown && Printable(*shown) ? *shown : std::string(1, GlyphFallback(b));
  }
  for (int typed = 128; typed < 256; ++typed) {
    std::int16_t cell_byte = kNoCellByte;
    const std::optional<std::string> code = from_terminal.Convert(std::string(1, static_cast<char>(typed)));
    if (code && code->size() == 4) {
      if (const auto byte = cp852::FromUnicode(FromUtf32Le(*code))) cell_byte = *byte;
    }
    set.typed_upper_half_[static_cast<std::size_t>(typed - 128)] = cell_byte;
  }
  return set;
}

std::optional<std::uint8_t> CharacterSet::CellByteOfTyped(std::uint8_t typed) const {
  if (typed < 128) return typed;
  const std::int16_t cell_byte = typed_upper_half_[typed - 128u];
  if (cell_byte == kNoCellByte) return std::nullopt;
  return static_cast<std::uint8_t>(cell_byte);
}

}  // namespace console
