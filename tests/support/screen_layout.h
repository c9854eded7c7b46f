#pragma once

// Checks a whole screen against a layout table: the listed runs of text in
// their colours, and blank-on-black everywhere else. A mismatch is one failure
// showing the differing rows, expected beside actual.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cp852.h"
#include "screen.h"
#include "screen_picture.h"

namespace testing_support {

struct TextRun {
  int row;
  int column;
  std::string utf8;
  console::TextAttribute attribute;
};

// The screen as it is, every property shown.
inline ScreenPicture PictureOf(const console::Screen& screen) {
  ScreenPicture picture(console::Screen::kRows);
  for (int row = 1; row <= console::Screen::kRows; ++row) {
    PictureRow& line = picture[static_cast<std::size_t>(row - 1)];
    for (int column = 1; column <= console::Screen::kColumns; ++column) {
      const console::Cell& cell = screen.At(row, column);
      line.glyphs.push_back(console::cp852::ToUtf8(std::string(1, static_cast<char>(cell.character))));
      line.foreground += ColourDigit(console::Foreground(cell.attribute));
      line.background += ColourDigit(console::Background(cell.attribute));
      line.blink += console::Blinks(cell.attribute) ? '*' : '-';
    }
  }
  return picture;
}

// The screen the runs describe: each run's cells exactly, blanks on black
// elsewhere (their foreground and blinking unseen, so unchecked).
inline ScreenPicture PictureOf(const std::vector<TextRun>& runs) {
  constexpr std::size_t kColumns = console::Screen::kColumns;
  ScreenPicture picture(console::Screen::kRows,
                        PictureRow{std::vector<std::string>(kColumns, " "), std::string(kColumns, kUnchecked),
                                   std::string(kColumns, '0'), std::string(kColumns, kUnchecked)});
  for (const TextRun& run : runs) {
    const std::string bytes = console::cp852::Encode(run.utf8);
    PictureRow& line = picture[static_cast<std::size_t>(run.row - 1)];
    for (std::size_t i = 0; i < bytes.size(); ++i) {
      const std::size_t cell = static_cast<std::size_t>(run.column - 1) + i;
      if (cell >= kColumns) {
        ADD_FAILURE() << "the run \"" << run.utf8 << "\" on row " << run.row << " runs off the screen";
        break;
      }
      line.glyphs[cell] = console::cp852::ToUtf8(bytes.substr(i, 1));
      line.foreground[cell] = ColourDigit(console::Foreground(run.attribute));
      line.background[cell] = ColourDigit(console::Background(run.attribute));
      line.blink[cell] = console::Blinks(run.attribute) ? '*' : '-';
    }
  }
  return picture;
}

inline void ExpectLayout(const console::Screen& screen, const std::vector<TextRun>& runs) {
  EXPECT_TRUE(SameScreen(PictureOf(runs), PictureOf(screen)));
}

}  // namespace testing_support
