#pragma once

// What the terminal emulator of an end-to-end session shows, in the terms of
// screen_picture.h: for the end-to-end tests and for the benchmark.

#include <cstddef>
#include <string>
#include <utility>

#include "screen_cell.h"
#include "screen_picture.h"
#include "terminal_session.h"
#include "utf8.h"

namespace testing_support {

// How a colour the program never asked for (the terminal's own) shows: marked
// 'd', so a test can insist on explicit colours, or as the PC colour it looks
// like (light grey on black), for comparing what a person sees.
enum class DefaultColours { kMarked, kAsTheyLook };

struct ShownCell {
  std::string glyph;  // empty for the right half of a double-width glyph
  char foreground;
  char background;
  char blink;
};

inline char ColourCharacter(const e2e::CellColor& colour, DefaultColours defaults) {
  if (colour.is_default && defaults == DefaultColours::kMarked) return 'd';
  if (colour.pc == e2e::CellColor::kNotPc) return '?';
  return ColourDigit(colour.pc);
}

inline ShownCell ShownCellAt(const e2e::TerminalSession& session, int row, int column, DefaultColours defaults) {
  const e2e::ScreenCell cell = session.Cell(row, column);
  return ShownCell{cell.glyph == U'\0' ? std::string() : e2e::EncodeUtf8(cell.glyph),
                   ColourCharacter(cell.foreground, defaults), ColourCharacter(cell.background, defaults),
                   cell.blink ? '*' : '-'};
}

inline ScreenPicture PictureOf(const e2e::TerminalSession& session, DefaultColours defaults) {
  ScreenPicture picture(kScreenRows);
  for (int row = 1; row <= kScreenRows; ++row) {
    PictureRow& line = picture[static_cast<std::size_t>(row - 1)];
    for (int column = 1; column <= kScreenColumns; ++column) {
      ShownCell cell = ShownCellAt(session, row, column, defaults);
      line.glyphs.push_back(std::move(cell.glyph));
      line.foreground += cell.foreground;
      line.background += cell.background;
      line.blink += cell.blink;
    }
  }
  return picture;
}

// Whether the session shows `expected` (its unchecked properties aside). Reads
// the emulator cell by cell and stops at the first difference, so polling with
// it stays cheap.
inline bool Shows(const e2e::TerminalSession& session, const ScreenPicture& expected, DefaultColours defaults) {
  const auto alike = [](char wanted, char shown) { return wanted == kUnchecked || wanted == shown; };
  for (int row = 1; row <= kScreenRows; ++row) {
    const PictureRow& want = expected[static_cast<std::size_t>(row - 1)];
    for (int column = 1; column <= kScreenColumns; ++column) {
      const auto i = static_cast<std::size_t>(column - 1);
      const ShownCell shown = ShownCellAt(session, row, column, defaults);
      if (shown.glyph != want.glyphs[i] || !alike(want.foreground[i], shown.foreground) ||
          !alike(want.background[i], shown.background) || !alike(want.blink[i], shown.blink)) {
        return false;
      }
    }
  }
  return true;
}

}  // namespace testing_support
