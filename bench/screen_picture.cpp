/*
 * Models a screen as a grid of looks, fills it from text runs or from a live session, and measures
 * how two grids differ. SameLook is the one test of equality, shared by the session check and both
 * measures, so the foreground of a blank never counts as a difference. Cells are reached through
 * At, which rejects positions off the screen. The byte count is a simulation: it walks the later
 * picture row by row with an imagined pen and sends nothing.
 */
#include "screen_picture.h"

#include <optional>
#include <stdexcept>
#include <utility>

#include "terminal_session.h"
#include "utf8.h"

namespace bench {
namespace {

bool IsBlank(const Look& look) { return look.glyph == U' '; }

// The texts here are our own literals, so malformed UTF-8 is a slip to stop on.
char32_t NextCodePoint(std::string_view& utf8) {
  const auto lead = static_cast<unsigned char>(utf8.front());
  // The lead byte tells the length, and 0x7F >> length keeps its payload bits. For 0xC5 0x82 the
  // length is 2, the lead gives 0x05, and 0x05 << 6 | 0x02 is 0x142, the letter ł. The view must
  // not be empty.
  const int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
  if (static_cast<int>(utf8.size()) < length) throw std::invalid_argument("cut UTF-8 in a screen text");
  char32_t code_point = length == 1 ? lead : lead & (0x7F >> length);
  for (int i = 1; i < length; ++i) code_point = (code_point << 6) | (static_cast<unsigned char>(utf8[i]) & 0x3F);
  // Shortens the caller's own view, which is what brings the loop in Put to its end.
  utf8.remove_prefix(static_cast<std::size_t>(length));
  return code_point;
}

Look LookOf(const e2e::ScreenCell& cell) { return Look{cell.glyph, cell.foreground.pc, cell.background.pc}; }

std::string Describe(const Look& look) {
  std::string text(1, '\'');
  text += e2e::EncodeUtf8(look.glyph);
  text += "' in " + std::to_string(look.foreground) + " on " + std::to_string(look.background);
  return text;
}

std::size_t CursorPositionBytes(int row, int column) {
  // Builds the sequence just to measure it, as its length depends on the digits: row 5, column 12
  // takes 7 bytes.
  return std::string("\x1b[" + std::to_string(row) + ';' + std::to_string(column) + 'H').size();
}

constexpr std::size_t kColourChangeBytes = 8;  // ESC [ 3x ; 4x m, or 9x for a bright foreground
constexpr std::size_t kCursorModeBytes = 6;    // ESC [ ? 2 5 h or l

// The pen of a plain writer: the colours of the last colour change it sent.
struct Pen {
  int foreground;
  int background;
  bool Draws(const Look& look) const {
    // A blank needs only the right background, so one in another foreground costs no colour
    // change.
    return look.background == background && (IsBlank(look) || look.foreground == foreground);
  }
};

}  // namespace

bool SameLook(const Look& a, const Look& b) {
  if (IsBlank(a) || IsBlank(b)) return IsBlank(a) && IsBlank(b) && a.background == b.background;
  return a.glyph == b.glyph && a.foreground == b.foreground && a.background == b.background;
}

void Picture::Put(const TextRun& run) {
  std::string_view text = run.text;
  int column = run.column;
  while (!text.empty()) {
    // A run does not wrap: past column 80 At throws, with the earlier cells already written.
    At(run.row, column++) = Look{NextCodePoint(text), run.foreground, run.background};
  }
}

void Picture::Put(std::span<const TextRun> runs) {
  for (const TextRun& run : runs) Put(run);
}

void Picture::ShowCursorAt(e2e::Position at) {
  cursor_visible_ = true;
  cursor_ = at;
}

Picture Picture::Of(const e2e::TerminalSession& session) {
  Picture picture;
  for (int row = 1; row <= kRows; ++row) {
    for (int column = 1; column <= kColumns; ++column) picture.At(row, column) = LookOf(session.Cell(row, column));
  }
  picture.cursor_visible_ = session.CursorVisible();
  picture.cursor_ = session.CursorPosition();
  return picture;
}

bool Picture::ShownBy(const e2e::TerminalSession& session) const { return FirstDifference(session).empty(); }

std::string Picture::FirstDifference(const e2e::TerminalSession& session) const {
  if (session.CursorVisible() != cursor_visible_) {
    return cursor_visible_ ? "the cursor is hidden, expected shown" : "the cursor shows, expected hidden";
  }
  // Visibility agrees by now. The place is compared only for a shown cursor, since nobody can see
  // where a hidden one stands.
  if (cursor_visible_ && !(session.CursorPosition() == cursor_)) {
    const e2e::Position at = session.CursorPosition();
    return "the cursor is at " + std::to_string(at.row) + "," + std::to_string(at.column) + ", expected " +
           std::to_string(cursor_.row) + "," + std::to_string(cursor_.column);
  }
  for (int row = 1; row <= kRows; ++row) {
    for (int column = 1; column <= kColumns; ++column) {
      const Look shown = LookOf(session.Cell(row, column));
      if (!SameLook(shown, At(row, column))) {
        return "row " + std::to_string(row) + " column " + std::to_string(column) + " shows " + Describe(shown) +
               ", expected " + Describe(At(row, column));
      }
    }
  }
  return {};
}

const Look& Picture::At(int row, int column) const {
  if (row < 1 || row > kRows || column < 1 || column > kColumns) throw std::out_of_range("cell off the screen");
  // Positions count from 1 and cells lie row by row: row 2, column 3 is index 1 * 80 + 2 = 82.
  return cells_[static_cast<std::size_t>((row - 1) * kColumns + (column - 1))];
}

// Borrows the range check of the const version. Casting the const away is allowed because this
// object is not const itself.
Look& Picture::At(int row, int column) { return const_cast<Look&>(std::as_const(*this).At(row, column)); }

int ChangedCells(const Picture& before, const Picture& after) {
  int changed = 0;
  for (int row = 1; row <= Picture::kRows; ++row) {
    for (int column = 1; column <= Picture::kColumns; ++column) {
      changed += !SameLook(before.At(row, column), after.At(row, column));
    }
  }
  return changed;
}

// Two adjacent changed cells at row 1, column 1, both ASCII letters in the same colours, with the
// cursor hidden throughout, cost 6 bytes of position, 8 of colour and 2 of glyphs: 16.
std::size_t NeededBytes(const Picture& before, const Picture& after) {
  std::size_t bytes = 0;
  // Unset at first, so the first changed cell pays for a colour change; after that the pen carries
  // over between stretches and rows.
  std::optional<Pen> pen;
  bool drew = false;
  for (int row = 1; row <= Picture::kRows; ++row) {
    bool in_stretch = false;
    for (int column = 1; column <= Picture::kColumns; ++column) {
      const Look& look = after.At(row, column);
      if (SameLook(before.At(row, column), look)) {
        // Even a single unchanged cell ends the stretch, and the next changed one pays for a new
        // position.
        in_stretch = false;
        continue;
      }
      if (!in_stretch) bytes += CursorPositionBytes(row, column);
      in_stretch = true;
      if (!pen || !pen->Draws(look)) {
        bytes += kColourChangeBytes;
        pen = Pen{look.foreground, look.background};
      }
      bytes += e2e::EncodeUtf8(look.glyph).size();
      drew = true;
    }
  }
  if (after.CursorVisible() != before.CursorVisible()) bytes += kCursorModeBytes;
  // Drawing moves the terminal's cursor, so a visible one has to be placed again even if it ends
  // where it was before.
  if (after.CursorVisible() && (drew || !(after.Cursor() == before.Cursor()))) {
    bytes += CursorPositionBytes(after.Cursor().row, after.Cursor().column);
  }
  return bytes;
}

}  // namespace bench
