#pragma once

#include <cstdint>
#include <optional>
#include <ostream>

namespace e2e {

struct Rgb {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;
  friend bool operator==(const Rgb&, const Rgb&) = default;
};

std::ostream& operator<<(std::ostream& out, const Rgb& rgb);

// The 16 PC text colours, 0 black ... 15 white.
inline constexpr int kPcColorCount = 16;

// The text-mode RGB value of a PC colour number.
Rgb PcColorRgb(int pc_color);

// ANSI palette index 0-15 (as SGR 30-37 and 90-97 select them) to the PC colour a
// terminal with the usual meaning of those indexes shows: the two orders differ in
// the red and blue bits.
int PcColorFromAnsiIndex(int ansi_index);

// The PC colour whose RGB value this is, allowing the small differences between
// the common renderings of the text-mode palette (0xAA or 0xA8, 0x55 or 0x54, ...).
std::optional<int> PcColorFromRgb(Rgb rgb);

}  // namespace e2e
