#pragma once

#include <string>
#include <vector>

namespace pictures {

// One cell of a text screen as the picture shows it: its glyph (UTF-8, one
// code point or a base with its combining marks) and its two PC colours.
struct PictureCell {
  std::string glyph = " ";
  int foreground = 7;
  int background = 0;
};

// Rows of equal length, top row first.
using PictureScreen = std::vector<std::vector<PictureCell>>;

// The screen as an SVG picture: the cells on a fixed grid, each row's
// backgrounds as rectangles (merged with the same ones of the rows below), its
// text as <text> runs of one colour, in a monospace font stack and the 16 PC
// text-mode colours. The same screen always gives the same bytes. Throws
// std::invalid_argument for a colour outside 0-15 or rows of unequal length.
std::string ScreenSvg(const PictureScreen& screen, const std::string& title);

}  // namespace pictures
