#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string>

#include "main_menu_layout.h"
#include "screen_cell.h"

namespace e2e {
class TerminalSession;
}

namespace bench {

// What one cell shows. A blank shows nothing but its background, so two
// blanks look alike whatever their foregrounds.
struct Look {
  char32_t glyph = U' ';
  int foreground = pc::kLightGrey;
  int background = pc::kBlack;
};

bool SameLook(const Look& a, const Look& b);

// An 80x25 screen and its cursor as a person sees them: what the benchmark
// waits for, and the before and after of every step.
class Picture {
 public:
  static constexpr int kRows = 25;
  static constexpr int kColumns = 80;

  // Starts black and blank, with the cursor hidden.
  Picture() = default;

  void Put(const TextRun& run);
  void Put(std::span<const TextRun> runs);
  void ShowCursorAt(e2e::Position at);

  // What the emulator of the session shows now.
  static Picture Of(const e2e::TerminalSession& session);

  // True when the session's screen looks like this picture: every cell alike,
  // the cursor hidden or shown alike and, when shown, in the same place. Stops
  // at the first difference, so a check that fails is cheap.
  bool ShownBy(const e2e::TerminalSession& session) const;
  // Where the session's screen first differs from this picture, in words.
  std::string FirstDifference(const e2e::TerminalSession& session) const;

  const Look& At(int row, int column) const;
  bool CursorVisible() const { return cursor_visible_; }
  e2e::Position Cursor() const { return cursor_; }

 private:
  Look& At(int row, int column);

  std::array<Look, kRows * kColumns> cells_{};
  bool cursor_visible_ = false;
  e2e::Position cursor_{};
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
