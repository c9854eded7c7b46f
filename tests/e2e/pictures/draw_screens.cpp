// Draws the program's screens as SVG pictures for the README:
//
//   tarvilon_pictures PROGRAM FOLDER
//
// runs PROGRAM on an 80x25 pseudo-terminal read by the end-to-end tests'
// terminal emulator, takes it to each screen and writes FOLDER/screen-*.svg,
// one line per file written on standard output. The terminal is fixed (xterm,
// PC colours, UTF-8) so that the pictures do not follow the caller's own.
#include <chrono>
#include <cstdio>
#include <exception>
#include <fstream>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "screen_svg.h"
#include "terminal_session.h"

namespace {

using e2e::TerminalSession;

constexpr int kRows = 25;
constexpr int kColumns = 80;

e2e::LaunchOptions PictureTerminal() {
  e2e::LaunchOptions options;
  options.environment = {"TERM=xterm-256color", "COLORTERM=truecolor", "LANG=C.UTF-8"};
  return options;
}

int PcColour(const e2e::CellColor& colour, int default_colour) {
  if (colour.is_default) return default_colour;
  if (colour.pc == e2e::CellColor::kNotPc) throw std::runtime_error("a cell shows a colour that is no PC colour");
  return colour.pc;
}

pictures::PictureScreen ScreenOf(const TerminalSession& session) {
  pictures::PictureScreen screen(kRows);
  for (int row = 1; row <= kRows; ++row) {
    for (int column = 1; column <= kColumns; ++column) {
      const e2e::ScreenCell cell = session.Cell(row, column);
      screen[static_cast<std::size_t>(row - 1)].push_back(pictures::PictureCell{
          session.TextAt(row, column, column), PcColour(cell.foreground, 7), PcColour(cell.background, 0)});
    }
  }
  return screen;
}

void Wait(TerminalSession& session, const TerminalSession::Condition& condition, std::string_view what) {
  if (!session.WaitUntil(condition)) {
    throw std::runtime_error("the program did not show " + std::string(what) + ":\n" + session.ScreenDump());
  }
}

bool RowStartsWith(const TerminalSession& session, int row, std::string_view text) {
  return session.RowText(row).starts_with(text);
}

bool AnyRowShows(const TerminalSession& session, std::string_view text) {
  for (int row = 1; row <= kRows; ++row) {
    if (RowStartsWith(session, row, text)) return true;
  }
  return false;
}

// The main menu, complete: its last drawn cell is the notice bar's end.
void WaitForMainMenu(TerminalSession& session) {
  Wait(
      session,
      [](const TerminalSession& s) {
        return RowStartsWith(s, 3, "  Tarvilon") && RowStartsWith(s, 18, "  Twój wybór ?") &&
               s.Cell(23, 77).background == e2e::Pc(1);
      },
      "its main menu");
}

// Output that is still on its way ends a frame the condition already saw begin.
void Settle(TerminalSession& session) {
  while (session.Pump(std::chrono::milliseconds(100)) > 0) {
  }
}

struct Picture {
  const char* file;
  const char* title;
  // Takes a freshly started program to the screen.
  std::function<void(TerminalSession&)> reach;
};

const std::vector<Picture> kPictures = {
    {"screen-main-menu.svg", "Tarvilon: the main menu", [](TerminalSession& s) { WaitForMainMenu(s); }},
    {"screen-cable-s12.svg", "Tarvilon: cable channel S12 converted",
     [](TerminalSession& s) {
       WaitForMainMenu(s);
       s.Send("s12\r");
       Wait(
           s, [](const TerminalSession& t) { return RowStartsWith(t, 18, "  Naciśnij dowolny klawisz"); },
           "the result of S12");
     }},
    {"screen-refusal.svg", "Tarvilon: cable channel S25 refused",
     [](TerminalSession& s) {
       WaitForMainMenu(s);
       s.Send("s25\r");
       // Taken during the refusal's one-second pause.
       Wait(
           s, [](const TerminalSession& t) { return AnyRowShows(t, "        Nie ma takiego kanału!"); },
           "the refusal of S25");
     }},
    {"screen-farewell.svg", "Tarvilon: the farewell screen",
     [](TerminalSession& s) {
       WaitForMainMenu(s);
       s.Send("x");
       if (s.WaitExit() != 0) throw std::runtime_error("the program did not end with status 0 after x");
     }},
};

void Draw(const std::string& program, const std::string& folder, const Picture& picture) {
  TerminalSession session(kRows, kColumns);
  session.Start(program, PictureTerminal());
  picture.reach(session);
  Settle(session);
  const std::string path = folder + "/" + picture.file;
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << pictures::ScreenSvg(ScreenOf(session), picture.title);
  out.close();
  if (!out) throw std::runtime_error("cannot write " + path);
  std::printf("%s\n", path.c_str());
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s PROGRAM FOLDER\n", argv[0]);
    return 2;
  }
  try {
    for (const Picture& picture : kPictures) Draw(argv[1], argv[2], picture);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s: %s\n", argv[0], error.what());
    return 1;
  }
  return 0;
}
