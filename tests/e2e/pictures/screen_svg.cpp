#include "screen_svg.h"

#include <array>
#include <cstddef>
#include <set>
#include <stdexcept>
#include <string_view>

namespace pictures {
namespace {

// The cell: 9 by 18 pixels, the text 15 pixels high with its baseline 14 down,
// so that a monospace font's advance (0.6 em) fills the cell; textLength holds
// a run to its cells in a font that is a little wider or narrower.
constexpr int kCellWidth = 9;
constexpr int kCellHeight = 18;
constexpr int kFontSize = 15;
constexpr int kBaseline = 14;

constexpr std::string_view kFontFamily = "'DejaVu Sans Mono','Liberation Mono',Consolas,Menlo,'Courier New',monospace";

constexpr std::array<std::string_view, 16> kPcColours = {
    "#000000", "#0000aa", "#00aa00", "#00aaaa", "#aa0000", "#aa00aa", "#aa5500", "#aaaaaa",
    "#555555", "#5555ff", "#55ff55", "#55ffff", "#ff5555", "#ff55ff", "#ffff55", "#ffffff",
};

constexpr int kScreenBackground = 0;

void CheckColour(int colour) {
  if (colour < 0 || colour >= static_cast<int>(kPcColours.size())) {
    throw std::invalid_argument("not a PC colour: " + std::to_string(colour));
  }
}

std::string Escaped(std::string_view text) {
  std::string out;
  for (char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      default: out += c;
    }
  }
  return out;
}

// A stretch of cells of one row: columns [first, first + length).
struct Run {
  std::size_t row;
  std::size_t first;
  std::size_t length;
  int colour;
};

// Background runs of each row other than the screen's own black, then each
// merged downwards with identical runs of the rows below: a title bar is one
// rectangle, not one per row.
struct Rectangle {
  Run run;
  std::size_t rows;
};

std::vector<Rectangle> BackgroundRectangles(const PictureScreen& screen) {
  std::vector<Rectangle> rectangles;
  std::vector<std::size_t> open;  // indexes into rectangles that reach the row above
  for (std::size_t row = 0; row < screen.size(); ++row) {
    std::vector<std::size_t> still_open;
    const std::vector<PictureCell>& cells = screen[row];
    for (std::size_t column = 0; column < cells.size();) {
      const int colour = cells[column].background;
      std::size_t end = column + 1;
      while (end < cells.size() && cells[end].background == colour) ++end;
      if (colour != kScreenBackground) {
        const Run run{row, column, end - column, colour};
        bool merged = false;
        for (std::size_t index : open) {
          const Run& above = rectangles[index].run;
          if (above.first == run.first && above.length == run.length && above.colour == run.colour) {
            ++rectangles[index].rows;
            still_open.push_back(index);
            merged = true;
            break;
          }
        }
        if (!merged) {
          still_open.push_back(rectangles.size());
          rectangles.push_back(Rectangle{run, 1});
        }
      }
      column = end;
    }
    open = still_open;
  }
  return rectangles;
}

// Text runs: from a glyph to the last glyph of the same colour before one of
// another colour. A blank's foreground cannot be seen, so blanks join the run
// they stand in; runs start and end on a glyph.
std::vector<Run> TextRuns(const PictureScreen& screen) {
  std::vector<Run> runs;
  for (std::size_t row = 0; row < screen.size(); ++row) {
    const std::vector<PictureCell>& cells = screen[row];
    for (std::size_t column = 0; column < cells.size();) {
      if (cells[column].glyph == " ") {
        ++column;
        continue;
      }
      const int colour = cells[column].foreground;
      std::size_t last = column;
      for (std::size_t next = column + 1; next < cells.size(); ++next) {
        if (cells[next].glyph == " ") continue;
        if (cells[next].foreground != colour) break;
        last = next;
      }
      runs.push_back(Run{row, column, last - column + 1, colour});
      column = last + 1;
    }
  }
  return runs;
}

std::string RunText(const PictureScreen& screen, const Run& run) {
  std::string text;
  for (std::size_t column = run.first; column < run.first + run.length; ++column) {
    text += screen[run.row][column].glyph;
  }
  return Escaped(text);
}

std::string Number(std::size_t value) { return std::to_string(value); }

}  // namespace

std::string ScreenSvg(const PictureScreen& screen, const std::string& title) {
  const std::size_t columns = screen.empty() ? 0 : screen.front().size();
  for (const std::vector<PictureCell>& row : screen) {
    if (row.size() != columns) throw std::invalid_argument("rows of unequal length");
    for (const PictureCell& cell : row) {
      CheckColour(cell.foreground);
      CheckColour(cell.background);
    }
  }
  const std::vector<Rectangle> rectangles = BackgroundRectangles(screen);
  const std::vector<Run> texts = TextRuns(screen);

  // A class per colour the picture uses, in the order of the colour numbers.
  std::set<int> used = {kScreenBackground};
  for (const Rectangle& rectangle : rectangles) used.insert(rectangle.run.colour);
  for (const Run& text : texts) used.insert(text.colour);

  const std::string width = Number(columns * kCellWidth);
  const std::string height = Number(screen.size() * kCellHeight);
  std::string svg;
  svg += "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + width + "\" height=\"" + height + "\" viewBox=\"0 0 " +
         width + " " + height + "\" xml:space=\"preserve\" role=\"img\">\n";
  svg += "<title>" + Escaped(title) + "</title>\n";
  svg += "<style>\ntext{font-family:" + std::string(kFontFamily) + ";font-size:" + Number(kFontSize) +
         "px;white-space:pre}\n";
  for (int colour : used) {
    svg += ".c" + std::to_string(colour) + "{fill:" + std::string(kPcColours[static_cast<std::size_t>(colour)]) + "}\n";
  }
  svg += "</style>\n";
  svg += "<rect class=\"c" + std::to_string(kScreenBackground) + "\" width=\"" + width + "\" height=\"" + height +
         "\"/>\n";
  for (const Rectangle& rectangle : rectangles) {
    const Run& run = rectangle.run;
    svg += "<rect class=\"c" + std::to_string(run.colour) + "\" x=\"" + Number(run.first * kCellWidth) + "\" y=\"" +
           Number(run.row * kCellHeight) + "\" width=\"" + Number(run.length * kCellWidth) + "\" height=\"" +
           Number(rectangle.rows * kCellHeight) + "\"/>\n";
  }
  for (const Run& run : texts) {
    svg += "<text class=\"c" + std::to_string(run.colour) + "\" x=\"" + Number(run.first * kCellWidth) + "\" y=\"" +
           Number(run.row * kCellHeight + kBaseline) + "\" textLength=\"" + Number(run.length * kCellWidth) + "\">" +
           RunText(screen, run) + "</text>\n";
  }
  svg += "</svg>\n";
  return svg;
}

}  // namespace pictures
