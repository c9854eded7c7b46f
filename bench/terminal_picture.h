#pragma once

#include <cstddef>
#include <string>

#include "screen_cell.h"
#include "screen_picture.h"
#include "screen_rows.h"

namespace e2e {
class TerminalSession;
}

namespace bench {

// An 80x25 screen and its cursor as a person sees them: what the benchmark
// waits for, and the before and after of every step. The cells are the
// tests' screen picture; a colour the program never asked for counts as the
// colour it looks like, and a blank's foreground cannot be seen.
struct Picture {
  static constexpr int kRows = testing_support::kScreenRows;
  static constexpr int kColumns = testing_support::kScreenColumns;

  testing_support::ScreenPicture cells;
  bool cursor_visible = false;
  e2e::Position cursor{};

  // The screen the rows describe, with the cursor hidden.
  static Picture Of(const testing_support::ScreenRows& rows);
  // What the emulator of the session shows now.
  static Picture Of(const e2e::TerminalSession& session);

  void ShowCursorAt(e2e::Position at);

  // True when the session's screen looks like this picture: every cell alike,
  // the cursor hidden or shown alike and, when shown, in the same place. Stops
  // at the first difference, so a check that fails is cheap.
  bool ShownBy(const e2e::TerminalSession& session) const;
  // Where the session's screen differs from this picture, in words.
  std::string Differences(const e2e::TerminalSession& session) const;
};

// Cells that look different in the two pictures.
int ChangedCells(const Picture& before, const Picture& after);

// What a plain writer that sends the changed cells only would need to turn
// `before` into `after`: a cursor position before each stretch of changed
// cells, a colour change (foreground and background) wherever its pen cannot
// draw the next cell, the glyphs in UTF-8, and the cursor shown, hidden or
// placed as `after` has it. A writer that erases long runs of blanks needs
// less; one that sends much more resends cells that did not change.
std::size_t NeededBytes(const Picture& before, const Picture& after);

}  // namespace bench
