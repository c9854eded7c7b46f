// Writes the main menu's frame as a C header, so the C reference program
// sends exactly these bytes and composes nothing at run time:
//   main_menu_frame OUTPUT-HEADER
// The frame is the straightforward one: hide the cursor, clear to black, a
// cursor position for each row and a colour change before each stretch of one
// colour pair.

#include <cstddef>
#include <cstdio>
#include <string>
#include <vector>

#include "maker_texts.h"
#include "menu_screens.h"

namespace {

// The PC counts blue as colour 1, ANSI counts red as 1.
int AnsiColour(int pc_colour) {
  static constexpr int kAnsiOfPc[8] = {0, 4, 2, 6, 1, 5, 3, 7};
  return kAnsiOfPc[pc_colour & 7];
}

std::string ColourChange(int foreground, int background) {
  const int sgr_foreground = ((foreground & 8) != 0 ? 90 : 30) + AnsiColour(foreground);
  return "\x1b[" + std::to_string(sgr_foreground) + ';' + std::to_string(40 + AnsiColour(background)) + 'm';
}

std::string CursorTo(int row, int column) { return "\x1b[" + std::to_string(row) + ';' + std::to_string(column) + 'H'; }

std::string MainMenuFrame() {
  std::string frame = "\x1b[?25l\x1b[40m\x1b[2J";
  for (const testing_support::ScreenRow& row : testing_support::MainMenuRows(BENCH_MAKER_NOTICE_WITH_ADDRESS)) {
    frame += CursorTo(row.row, 1);
    const std::vector<std::string> glyphs = testing_support::Glyphs(row.text);
    for (std::size_t cell = 0; cell < glyphs.size(); ++cell) {
      if (cell == 0 || row.colours[cell] != row.colours[cell - 1]) {
        const testing_support::Ink& ink = testing_support::InkOf(row.colours[cell]);
        frame += ColourChange(ink.foreground, ink.background);
      }
      frame += glyphs[cell];
    }
  }
  return frame;
}

// Three-digit octal escapes for everything but plain printable ASCII, so no
// escape can swallow the character after it (and no trigraph can form).
std::string CLiteral(const std::string& bytes) {
  std::string literal = "\"";
  for (const char c : bytes) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x20 && byte < 0x7F && c != '"' && c != '\\' && c != '?') {
      literal += c;
    } else {
      char escape[5];
      std::snprintf(escape, sizeof escape, "\\%03o", static_cast<unsigned>(byte));
      literal += escape;
    }
  }
  return literal + "\"";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  std::FILE* header = std::fopen(argv[1], "w");
  if (header == nullptr) return 1;
  std::fprintf(header,
               "/* Made at build time by main_menu_frame from the main menu's rows. */\n"
               "static const char kMainMenuFrame[] = %s;\n",
               CLiteral(MainMenuFrame()).c_str());
  return std::fclose(header) == 0 ? 0 : 1;
}
