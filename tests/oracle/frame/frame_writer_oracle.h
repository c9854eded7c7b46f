#pragma once

#include <array>
#include <optional>
#include <string>

#include "character_set.h"
#include "erasure.h"
#include "host.h"
#include "pen.h"
#include "screen.h"
#include "terminal_profile.h"

namespace console::oracle {

// The frame writer as it was when it chose each cursor move by building
// every candidate's bytes: kept, with the pen and the sequences of its day,
// so that the program's writer can be shown to send the very same bytes.
//
// The terminal runs with auto-wrap off, so writing column 80 never scrolls;
// the cursor's column is then taken as unknown until an absolute move. Where
// erasing leaves the terminal's default background, blanks are written, and
// the first frame after a clear writes every cell.
class FrameWriterOracle {
 public:
  // Where the cursor is left when the terminal is handed back.
  enum class LeaveAt {
    kOutputPosition,  // the normal end: the shell goes on where the output stopped
    kFreshRow,        // any other end: column 1 of the row below everything shown
  };

  // Writes for the terminal the profile describes: its character set, its
  // colour form and what erasing leaves.
  explicit FrameWriterOracle(const TerminalProfile& profile = {})
      : characters_(profile.characters), colours_(profile.colours), erasure_(profile.erasure) {}

  // Bytes that make the terminal show these cells and this cursor. The first
  // frame, and the first after Invalidate, clears the terminal and sets its
  // modes before it draws.
  std::string Present(const Screen& screen, CursorState cursor);

  // Bytes that show, instead of a frame, the request for a larger window
  // on a terminal of this size: plain colours, no cursor. The next frame
  // repaints everything.
  std::string PresentNotice(int rows, int columns);

  // Forgets what the terminal shows, so the next frame repaints it all (after
  // a resize or a suspend, when something else may have drawn on it).
  void Invalidate();

  // Bytes that hand the terminal back: the last frame stays, the cursor shows
  // at the last output position, colours are reset and auto-wrap is on again.
  // Empty when neither a frame nor the notice was presented since the last
  // Leave. After the notice the cursor goes to the line below it.
  std::string Leave(LeaveAt at = LeaveAt::kOutputPosition);

  // What Leave would send now, changing nothing.
  std::string LeaveBytes(LeaveAt at) const;

 private:
  static constexpr std::size_t kLongestRedrawForMove = 8;

  Cell& Front(int row, int column) { return front_[Screen::Index(row, column)]; }
  const Cell& Front(int row, int column) const { return front_[Screen::Index(row, column)]; }

  void Enter(std::string& out);
  int DrawFrom(std::string& out, const Screen& screen, int row, int column);
  bool TryErase(std::string& out, const Screen& screen, int row, int column, int& next_column);
  void DrawCell(std::string& out, int row, int column, const Cell& cell);
  void PlaceCursor(std::string& out, CursorState cursor);

  void MoveTo(std::string& out, int row, int column);
  std::string HorizontalMove(int row, int column) const;
  std::string ForwardMove(int row, int from, int to) const;
  std::optional<std::string> Redraw(int row, int from, int to) const;
  bool PenDraws(const Cell& cell) const;
  int LowestRowShown() const;

  CharacterSet characters_;
  ColourForm colours_;
  Erasure erasure_;
  std::array<Cell, Screen::kCells> front_{};  // what the terminal shows, when known_
  bool known_ = false;                        // front_, pen_ and the cursor state are true
  bool entered_ = false;                      // the terminal's modes are ours until Leave
  TextAttribute pen_ = kInitialAttribute;
  std::optional<int> row_;  // the terminal cursor; nullopt when unknown
  std::optional<int> column_;
  bool cursor_shown_ = false;
  Position output_at_{};
};

}  // namespace console::oracle
