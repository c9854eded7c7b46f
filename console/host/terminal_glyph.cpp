#include "terminal_glyph.h"

#include <array>

#include "cp852.h"

namespace console {
namespace {

// The PC's pictures for codes 0 to 31; code 0 shows as a blank.
constexpr std::array<char32_t, 32> kControlPictures = {
    U' ',      U'\u263A', U'\u263B', U'\u2665', U'\u2666', U'\u2663', U'\u2660', U'\u2022',
    U'\u25D8', U'\u25CB', U'\u25D9', U'\u2642', U'\u2640', U'\u266A', U'\u266B', U'\u263C',
    U'\u25BA', U'\u25C4', U'\u2195', U'\u203C', U'\u00B6', U'\u00A7', U'\u25AC', U'\u21A8',
    U'\u2191', U'\u2193', U'\u2192', U'\u2190', U'\u221F', U'\u2194', U'\u25B2', U'\u25BC',
};

constexpr char32_t kHousePicture = U'\u2302';  // code 127

}  // namespace

char32_t TerminalGlyph(std::uint8_t byte) {
  if (byte < kControlPictures.size()) return kControlPictures[byte];
  if (byte == 127) return kHousePicture;
  return cp852::ToUnicode(byte);
}

void AppendUtf8Glyph(std::string& out, std::uint8_t byte) {
  if (byte >= 32 && byte < 127) {
    out.push_back(static_cast<char>(byte));
  } else {
    cp852::AppendUtf8(out, TerminalGlyph(byte));
  }
}

}  // namespace console
