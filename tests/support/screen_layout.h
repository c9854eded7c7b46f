#pragma once

// Checks a whole screen against a layout table: the listed runs of text in
// their colours, and blank-on-black everywhere else.

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "cp852.h"
#include "screen.h"

namespace testing_support {

struct TextRun {
  int row;
  int column;
  std::string utf8;
  console::TextAttribute attribute;
};

inline void ExpectLayout(const console::Screen& screen, const std::vector<TextRun>& runs) {
  std::array<std::array<bool, console::Screen::kColumns + 1>, console::Screen::kRows + 1> covered{};
  for (const TextRun& run : runs) {
    const std::string bytes = console::cp852::Encode(run.utf8);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
      const int column = run.column + static_cast<int>(i);
      const console::Cell& cell = screen.At(run.row, column);
      EXPECT_EQ(cell.character, static_cast<std::uint8_t>(bytes[i]))
          << "row " << run.row << " column " << column << " of \"" << run.utf8 << "\"";
      EXPECT_EQ(cell.attribute, run.attribute) << "row " << run.row << " column " << column;
      covered[run.row][column] = true;
    }
  }
  for (int row = 1; row <= console::Screen::kRows; ++row) {
    for (int column = 1; column <= console::Screen::kColumns; ++column) {
      if (covered[row][column]) continue;
      const console::Cell& cell = screen.At(row, column);
      EXPECT_TRUE(cell.character == ' ' && console::Background(cell.attribute) == 0)
          << "row " << row << " column " << column << " should be blank on black";
    }
  }
}

}  // namespace testing_support
