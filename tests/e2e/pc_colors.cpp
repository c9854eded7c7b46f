/*
 * Converts between PC colour numbers, ANSI indexes and RGB values. PcColorRgb indexes kPcPalette
 * and PcColorFromRgb searches it, so both follow the same table. A number out of range throws,
 * while an RGB value that matches no entry gives nullopt.
 */
#include "pc_colors.h"

#include <array>
#include <cstdlib>
#include <stdexcept>

namespace e2e {
namespace {

// Bit 0 of the index is blue, bit 1 green, bit 2 red, and bit 3 adds 0x55 to each component. Entry
// 6 departs from this: its green is 0x55, which makes it brown.
constexpr std::array<Rgb, kPcColorCount> kPcPalette = {{
    {0x00, 0x00, 0x00},
    {0x00, 0x00, 0xAA},
    {0x00, 0xAA, 0x00},
    {0x00, 0xAA, 0xAA},
    {0xAA, 0x00, 0x00},
    {0xAA, 0x00, 0xAA},
    {0xAA, 0x55, 0x00},
    {0xAA, 0xAA, 0xAA},
    {0x55, 0x55, 0x55},
    {0x55, 0x55, 0xFF},
    {0x55, 0xFF, 0x55},
    {0x55, 0xFF, 0xFF},
    {0xFF, 0x55, 0x55},
    {0xFF, 0x55, 0xFF},
    {0xFF, 0xFF, 0x55},
    {0xFF, 0xFF, 0xFF},
}};

// The PC levels are 0x55 apart, so this cannot confuse two of them.
constexpr int kComponentTolerance = 8;

bool Near(std::uint8_t a, std::uint8_t b) { return std::abs(int{a} - int{b}) <= kComponentTolerance; }

}  // namespace

std::ostream& operator<<(std::ostream& out, const Rgb& rgb) {
  return out << "rgb(" << int{rgb.red} << "," << int{rgb.green} << "," << int{rgb.blue} << ")";
}

Rgb PcColorRgb(int pc_color) {
  if (pc_color < 0 || pc_color >= kPcColorCount) throw std::out_of_range("PC colour number");
  return kPcPalette[static_cast<std::size_t>(pc_color)];
}

int PcColorFromAnsiIndex(int ansi_index) {
  if (ansi_index < 0 || ansi_index >= kPcColorCount) throw std::out_of_range("ANSI colour index");
  // ANSI counts red as bit 0 and blue as bit 2; the PC the other way round.
  static constexpr std::array<int, 8> kBase = {0, 4, 2, 6, 1, 5, 3, 7};
  // Bit 3 means bright in both orders and is kept: 12 gives 8 | kBase[4] = 9.
  return (ansi_index & 8) | kBase[static_cast<std::size_t>(ansi_index & 7)];
}

std::optional<int> PcColorFromRgb(Rgb rgb) {
  for (int pc = 0; pc < kPcColorCount; ++pc) {
    const Rgb& standard = kPcPalette[static_cast<std::size_t>(pc)];
    if (Near(rgb.red, standard.red) && Near(rgb.green, standard.green) && Near(rgb.blue, standard.blue)) {
      return pc;
    }
  }
  return std::nullopt;
}

}  // namespace e2e
