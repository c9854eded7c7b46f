#include "frame_writer_oracle.h"

#include <algorithm>
#include <cstring>

#include "pen_oracle.h"
#include "size_notice.h"
#include "terminal_glyph.h"
#include "terminal_sequences.h"

namespace console::oracle {
namespace {

// Two cells look alike when they show the same; blanks show only their background.
bool SameLook(const Cell& a, const Cell& b) {
  const bool a_blank = ShowsBlank(a.character);
  const bool b_blank = ShowsBlank(b.character);
  if (a_blank || b_blank) return a_blank && b_blank && Background(a.attribute) == Background(b.attribute);
  return a == b;
}

// Line feeds keep the column, as no output processing adds a carriage return.
std::string VerticalMove(int from, int to) {
  const int down = to - from;
  if (down > 0) {
    return down <= 3 ? std::string(static_cast<std::size_t>(down), sequence::kLineFeed)
                     : ControlSequence(down, sequence::kDownFinal);
  }
  if (down < 0) return down == -1 ? std::string(sequence::kCursorUp) : ControlSequence(-down, sequence::kUpFinal);
  return {};
}

// A row whose cells are all as the terminal shows them: checked as a whole
// before cell by cell, as most rows of most frames are.
bool SameRow(const Cell* shown, const Cell* wanted) {
  return std::memcmp(shown, wanted, sizeof(Cell) * Screen::kColumns) == 0;
}

// Room for a whole frame of the larger kind, so building one never reallocates.
constexpr std::size_t kFrameRoom = 4096;

void KeepShorter(std::string& best, std::string candidate) {
  if (candidate.size() < best.size()) best = std::move(candidate);
}

}  // namespace

std::string FrameWriterOracle::Present(const Screen& screen, CursorState cursor) {
  std::string out;
  // Cells cleared in the terminal's own background look like none of ours.
  const bool draw_every_cell = !known_ && erasure_ == Erasure::kDefaultBackground;
  if (!known_) {
    out.reserve(kFrameRoom);
    Enter(out);
  }
  for (int row = 1; row <= Screen::kRows; ++row) {
    if (!draw_every_cell && SameRow(&Front(row, 1), &screen.At(row, 1))) continue;
    int column = 1;
    while (column <= Screen::kColumns) {
      if (!draw_every_cell && SameLook(Front(row, column), screen.At(row, column))) {
        ++column;
      } else {
        column = DrawFrom(out, screen, row, column);
      }
    }
  }
  PlaceCursor(out, cursor);
  return out;
}

std::string FrameWriterOracle::Leave(LeaveAt at) {
  std::string out = LeaveBytes(at);
  entered_ = false;
  Invalidate();
  return out;
}

std::string FrameWriterOracle::LeaveBytes(LeaveAt at) const {
  if (!entered_) return {};
  // Absolute moves: whatever else wrote to the terminal, the shell's prompt
  // must start where it belongs.
  std::string out;
  if (at == LeaveAt::kFreshRow && known_) {
    // Colours first, so a line feed that scrolls blanks in the shell's colours.
    out = sequence::kResetAttributes;
    const int lowest = LowestRowShown();
    out += lowest == 0 ? std::string(sequence::kCursorHome) : CursorPosition(lowest, 1) + sequence::kLineFeed;
  } else {
    out = CursorPosition(output_at_.row, output_at_.column) + sequence::kResetAttributes;
  }
  out += sequence::kShowCursor;
  out += sequence::kWrapOn;
  return out;
}

// The lowest row showing a glyph or a background other than the black one
// the screen starts with; 0 when none does.
int FrameWriterOracle::LowestRowShown() const {
  for (int row = Screen::kRows; row >= 1; --row) {
    for (int column = 1; column <= Screen::kColumns; ++column) {
      const Cell& cell = Front(row, column);
      if (!ShowsBlank(cell.character) || Background(cell.attribute) != Background(kInitialAttribute)) return row;
    }
  }
  return 0;
}

std::string FrameWriterOracle::PresentNotice(int rows, int columns) {
  std::string out = sequence::kHideCursor;
  out += sequence::kWrapOff;
  out += sequence::kResetAttributes;
  out += sequence::kCursorHome;
  out += sequence::kClearScreen;
  const std::vector<std::string> lines = SizeNoticeLines(rows, columns);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) out += CursorPosition(static_cast<int>(i) + 1, 1);
    for (char c : lines[i]) characters_.AppendGlyph(out, static_cast<std::uint8_t>(c));
  }
  entered_ = true;
  Invalidate();
  cursor_shown_ = false;
  // Whatever comes after the run starts below the notice.
  output_at_ = Position{std::clamp(static_cast<int>(lines.size()) + 1, 1, std::max(rows, 1)), 1};
  return out;
}

void FrameWriterOracle::Invalidate() {
  known_ = false;
  row_.reset();
  column_.reset();
}

// Takes the terminal over: cursor hidden, no wrap at column 80, the start
// colours, and a cleared screen whose cells take the black background (or,
// where erasing does not paint, are all drawn next).
void FrameWriterOracle::Enter(std::string& out) {
  out += sequence::kHideCursor;
  out += sequence::kWrapOff;
  out += OracleResetPen(kInitialAttribute, colours_);
  out += sequence::kCursorHome;
  out += sequence::kClearScreen;
  front_.fill(Cell{' ', kInitialAttribute});
  pen_ = kInitialAttribute;
  row_ = 1;
  column_ = 1;
  cursor_shown_ = false;
  known_ = true;
  entered_ = true;
}

// Draws the changed cell at (row, column) and returns the column to go on from.
int FrameWriterOracle::DrawFrom(std::string& out, const Screen& screen, int row, int column) {
  int next_column = column + 1;
  if (!TryErase(out, screen, row, column, next_column)) DrawCell(out, row, column, screen.At(row, column));
  return next_column;
}

// A long run of blanks in one background is cheaper erased than written:
// erasing fills the cells with the pen's background and leaves the cursor.
bool FrameWriterOracle::TryErase(std::string& out, const Screen& screen, int row, int column, int& next_column) {
  if (erasure_ == Erasure::kDefaultBackground) return false;
  const Cell& first = screen.At(row, column);
  if (!ShowsBlank(first.character)) return false;
  int end = column;
  int changed = 0;
  int last_changed = column;
  for (; end <= Screen::kColumns; ++end) {
    const Cell& cell = screen.At(row, end);
    if (!ShowsBlank(cell.character) || Background(cell.attribute) != Background(first.attribute)) break;
    if (!SameLook(Front(row, end), cell)) {
      ++changed;
      last_changed = end;
    }
  }
  std::string erase;
  int erased_to = 0;
  if (end > Screen::kColumns && changed > 3) {
    erase = sequence::kEraseLineEnd;
    erased_to = Screen::kColumns;
  } else {
    erase = ControlSequence(last_changed - column + 1, sequence::kEraseCharactersFinal);
    // Blanks written one by one would also leave the cursor past the run;
    // after an erase it takes a move of about four bytes.
    if (static_cast<std::size_t>(changed) <= erase.size() + 4) return false;
    erased_to = last_changed;
  }
  MoveTo(out, row, column);
  pen_ = OracleChangePen(out, pen_, first.attribute, /*blank=*/true, colours_);
  out += erase;
  for (int c = column; c <= erased_to; ++c) Front(row, c) = screen.At(row, c);
  next_column = erased_to + 1;
  return true;
}

void FrameWriterOracle::DrawCell(std::string& out, int row, int column, const Cell& cell) {
  MoveTo(out, row, column);
  const bool blank = ShowsBlank(cell.character);
  pen_ = OracleChangePen(out, pen_, cell.attribute, blank, colours_);
  if (blank) {
    out.push_back(' ');
  } else {
    characters_.AppendGlyph(out, cell.character);
  }
  Front(row, column) = cell;
  // With auto-wrap off the cursor sticks at column 80; take it as unknown.
  if (column < Screen::kColumns) {
    column_ = column + 1;
  } else {
    column_.reset();
  }
}

void FrameWriterOracle::PlaceCursor(std::string& out, CursorState cursor) {
  output_at_ = Position{std::clamp(cursor.at.row, 1, Screen::kRows), std::clamp(cursor.at.column, 1, Screen::kColumns)};
  if (cursor.visible) {
    MoveTo(out, output_at_.row, output_at_.column);
    if (!cursor_shown_) out += sequence::kShowCursor;
    cursor_shown_ = true;
  } else {
    if (cursor_shown_) out += sequence::kHideCursor;
    cursor_shown_ = false;
  }
}

// The cheapest way there: an absolute position, or a move relative to where
// the cursor is known to be, which may redraw a few cells instead.
void FrameWriterOracle::MoveTo(std::string& out, int row, int column) {
  if (row_ == row && column_ == column) return;
  std::string best = CursorPosition(row, column);
  if (row_) KeepShorter(best, VerticalMove(*row_, row) + HorizontalMove(row, column));
  out += best;
  row_ = row;
  column_ = column;
}

std::string FrameWriterOracle::HorizontalMove(int row, int column) const {
  std::string best = ControlSequence(column, sequence::kColumnFinal);
  if (column_) {
    const int left = *column_ - column;
    if (left == 0) return {};
    if (left < 0) KeepShorter(best, ForwardMove(row, *column_, column));
    if (left > 0) {
      KeepShorter(best, left <= 4 ? std::string(static_cast<std::size_t>(left), sequence::kBackspace)
                                  : ControlSequence(left, sequence::kBackFinal));
    }
  }
  // Appended rather than kCarriageReturn + ...: g++ 12 warns falsely about that operator+.
  std::string from_line_start(1, sequence::kCarriageReturn);
  from_line_start += ForwardMove(row, 1, column);
  KeepShorter(best, from_line_start);
  return best;
}

std::string FrameWriterOracle::ForwardMove(int row, int from, int to) const {
  if (to == from) return {};
  std::string step =
      to - from == 1 ? std::string(sequence::kCursorForward) : ControlSequence(to - from, sequence::kForwardFinal);
  if (auto redraw = Redraw(row, from, to); redraw && redraw->size() <= step.size()) return *redraw;
  return step;
}

// Writing again what the terminal already shows moves the cursor too, when
// the pen draws those cells as they are.
std::optional<std::string> FrameWriterOracle::Redraw(int row, int from, int to) const {
  if (static_cast<std::size_t>(to - from) > kLongestRedrawForMove) return std::nullopt;
  std::string bytes;
  for (int column = from; column < to; ++column) {
    const Cell& cell = Front(row, column);
    if (!PenDraws(cell)) return std::nullopt;
    if (ShowsBlank(cell.character)) {
      bytes.push_back(' ');
    } else {
      characters_.AppendGlyph(bytes, cell.character);
    }
  }
  return bytes;
}

bool FrameWriterOracle::PenDraws(const Cell& cell) const {
  if (ShowsBlank(cell.character)) return Background(cell.attribute) == Background(pen_);
  return cell.attribute == pen_;
}

}  // namespace console::oracle
