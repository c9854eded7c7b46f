/*
 * Compares a picture with a live session and measures the step from one picture to the next in
 * changed cells and in bytes. The grid of cells is built and compared by testing_support; this
 * code adds the cursor and the view of single cells that both measures use. Taking a picture of a
 * session and checking one against it share the kAsSeen rule, so they treat default colours alike.
 * ShownBy gives a bare answer, while Differences puts the mismatch into words.
 */
#include "terminal_picture.h"

#include <optional>

#include "session_picture.h"
#include "terminal_session.h"

namespace bench {
namespace {

// The benchmark compares what a person sees: the terminal's own colours count
// as the ones they look like.
constexpr auto kAsSeen = testing_support::DefaultColours::kAsTheyLook;

// One cell of a picture as it shows.
struct Look {
  // Refers into the picture instead of copying the string, so a Look must not outlive the picture
  // it came from.
  const std::string& glyph;
  char foreground;
  char background;
};

Look LookAt(const Picture& picture, int row, int column) {
  // Rows and columns count from 1 and are not checked here; callers must stay within kRows and
  // kColumns.
  const testing_support::PictureRow& line = picture.cells[static_cast<std::size_t>(row - 1)];
  const auto i = static_cast<std::size_t>(column - 1);
  return Look{line.glyphs[i], line.foreground[i], line.background[i]};
}

bool IsBlank(const Look& look) { return look.glyph == " "; }

// A blank shows nothing but its background, so two blanks look alike whatever
// their foregrounds.
bool SameLook(const Look& a, const Look& b) {
  // With one blank and one glyph the inner test fails and the looks differ; with two blanks the
  // background alone decides.
  if (IsBlank(a) || IsBlank(b)) return IsBlank(a) && IsBlank(b) && a.background == b.background;
  return a.glyph == b.glyph && a.foreground == b.foreground && a.background == b.background;
}

std::size_t CursorPositionBytes(int row, int column) {
  // The length varies with the digits: row 25, column 80 takes 8 bytes, row 1, column 1 only 6.
  return std::string("\x1b[" + std::to_string(row) + ';' + std::to_string(column) + 'H').size();
}

constexpr std::size_t kColourChangeBytes = 8;  // ESC [ 3x ; 4x m, or 9x for a bright foreground
constexpr std::size_t kCursorModeBytes = 6;    // ESC [ ? 2 5 h or l

// The pen of a plain writer: the colours of the last colour change it sent.
struct Pen {
  char foreground;
  char background;
  bool Draws(const Look& look) const {
    return look.background == background && (IsBlank(look) || look.foreground == foreground);
  }
};

}  // namespace

Picture Picture::Of(const testing_support::ScreenRows& rows) {
  // The cursor members keep their defaults, so a picture that expects a visible cursor needs
  // ShowCursorAt afterwards.
  return Picture{testing_support::PictureOf(rows, testing_support::BlankForegrounds::kUnseen)};
}

Picture Picture::Of(const e2e::TerminalSession& session) {
  return Picture{testing_support::PictureOf(session, kAsSeen), session.CursorVisible(), session.CursorPosition()};
}

void Picture::ShowCursorAt(e2e::Position at) {
  cursor_visible = true;
  cursor = at;
}

bool Picture::ShownBy(const e2e::TerminalSession& session) const {
  // The cursor is compared first, so a mismatch there returns before any cells are compared.
  if (session.CursorVisible() != cursor_visible) return false;
  if (cursor_visible && !(session.CursorPosition() == cursor)) return false;
  return testing_support::Shows(session, cells, kAsSeen);
}

std::string Picture::Differences(const e2e::TerminalSession& session) const {
  std::string differences;
  // Unlike ShownBy, this goes on to the cells after a cursor mismatch, so one text can report
  // both. The place is mentioned only if visibility agrees.
  if (session.CursorVisible() != cursor_visible) {
    differences = cursor_visible ? "the cursor is hidden, expected shown\n" : "the cursor shows, expected hidden\n";
  } else if (cursor_visible && !(session.CursorPosition() == cursor)) {
    const e2e::Position at = session.CursorPosition();
    differences = "the cursor is at " + std::to_string(at.row) + "," + std::to_string(at.column) + ", expected " +
                  std::to_string(cursor.row) + "," + std::to_string(cursor.column) + "\n";
  }
  return differences + testing_support::ScreenDifferences(cells, testing_support::PictureOf(session, kAsSeen));
}

int ChangedCells(const Picture& before, const Picture& after) {
  int changed = 0;
  for (int row = 1; row <= Picture::kRows; ++row) {
    for (int column = 1; column <= Picture::kColumns; ++column) {
      changed += !SameLook(LookAt(before, row, column), LookAt(after, row, column));
    }
  }
  return changed;
}

std::size_t NeededBytes(const Picture& before, const Picture& after) {
  std::size_t bytes = 0;
  std::optional<Pen> pen;
  bool drew = false;
  for (int row = 1; row <= Picture::kRows; ++row) {
    // Starts afresh on each row, so a change running on from column 80 to column 1 of the next row
    // pays for a second position.
    bool in_stretch = false;
    for (int column = 1; column <= Picture::kColumns; ++column) {
      const Look look = LookAt(after, row, column);
      if (SameLook(LookAt(before, row, column), look)) {
        in_stretch = false;
        continue;
      }
      if (!in_stretch) bytes += CursorPositionBytes(row, column);
      in_stretch = true;
      if (!pen || !pen->Draws(look)) {
        bytes += kColourChangeBytes;
        pen = Pen{look.foreground, look.background};
      }
      // The glyph is held as encoded text, so its size is already the number of bytes to send.
      bytes += look.glyph.size();
      drew = true;
    }
  }
  // Showing a hidden cursor and moving it to row 5, column 12 adds 6 + 7 = 13 bytes; hiding one
  // adds 6 and no position.
  if (after.cursor_visible != before.cursor_visible) bytes += kCursorModeBytes;
  if (after.cursor_visible && (drew || !(after.cursor == before.cursor))) {
    bytes += CursorPositionBytes(after.cursor.row, after.cursor.column);
  }
  return bytes;
}

}  // namespace bench
