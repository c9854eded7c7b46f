#pragma once

#include <ostream>

namespace e2e {

// 1-based, top left is {1, 1}.
struct Position {
  int row = 1;
  int column = 1;
  friend bool operator==(const Position&, const Position&) = default;
};

// A colour as one of the 16 PC text colours (0 black ... 7 light grey ... 15 white).
struct CellColor {
  static constexpr int kNotPc = -1;

  int pc = kNotPc;  // kNotPc for a colour that is none of the sixteen
  // The terminal's default colour, which the program never asked for. It reads as
  // pc 7 in the foreground and pc 0 in the background, but compares unequal to
  // an explicit light grey or black, so a test can insist on explicit colours.
  bool is_default = false;
  friend bool operator==(const CellColor&, const CellColor&) = default;
};

// An explicit PC colour, for comparisons: EXPECT_EQ(cell.foreground, e2e::Pc(14)).
constexpr CellColor Pc(int number) { return CellColor{number, false}; }
inline constexpr CellColor kDefaultForeground{7, true};
inline constexpr CellColor kDefaultBackground{0, true};

struct ScreenCell {
  // A never-written cell reads as a blank. U+0000 marks the right half of a
  // double-width glyph, which belongs to the cell on its left.
  char32_t glyph = U' ';
  // As a person sees them: reverse video has already swapped the two.
  CellColor foreground = kDefaultForeground;
  CellColor background = kDefaultBackground;
  bool blink = false;
  bool bold = false;
  bool reverse = false;  // the cell (or the whole screen) is in reverse video
  friend bool operator==(const ScreenCell&, const ScreenCell&) = default;
};

enum class CursorShape { kBlock = 1, kUnderline = 2, kBar = 3 };

std::ostream& operator<<(std::ostream& out, const Position& position);
std::ostream& operator<<(std::ostream& out, const CellColor& color);
std::ostream& operator<<(std::ostream& out, const ScreenCell& cell);
std::ostream& operator<<(std::ostream& out, CursorShape shape);

}  // namespace e2e
