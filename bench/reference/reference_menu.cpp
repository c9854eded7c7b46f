// The yardstick of the benchmark: about the least a program can do to show
// the main menu and take a key. Single keys on /dev/tty, the whole frame in
// one write, written the straightforward way (hide the cursor, clear to black,
// a cursor position for each row and a colour change before each stretch of
// one colour pair), one key, the terminal handed back.

#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <string_view>

#include "main_menu_layout.h"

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
  int row = 0;
  for (const bench::TextRun& run : bench::kMainMenuRuns) {
    if (run.row != row) frame += CursorTo(run.row, run.column);
    row = run.row;
    frame += ColourChange(run.foreground, run.background);
    frame += run.text;
  }
  return frame;
}

void WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(fd, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return;
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
}

termios SingleKeys(termios settings) {
  settings.c_iflag &= ~static_cast<tcflag_t>(BRKINT | ICRNL | INLCR | IGNCR | ISTRIP | IXON);
  settings.c_oflag &= ~static_cast<tcflag_t>(OPOST);
  settings.c_lflag &= ~static_cast<tcflag_t>(ECHO | ECHONL | ICANON | ISIG | IEXTEN);
  settings.c_cc[VMIN] = 1;
  settings.c_cc[VTIME] = 0;
  return settings;
}

}  // namespace

int main() {
  const int fd = open("/dev/tty", O_RDWR | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return 3;
  termios saved{};
  if (tcgetattr(fd, &saved) != 0) return 3;
  const termios raw = SingleKeys(saved);
  if (tcsetattr(fd, TCSANOW, &raw) != 0) return 3;

  WriteAll(fd, MainMenuFrame());
  char key = 0;
  while (read(fd, &key, 1) < 0 && errno == EINTR) {
  }

  WriteAll(fd, "\x1b[0m\x1b[?25h");
  tcsetattr(fd, TCSADRAIN, &saved);
  close(fd);
  return 0;
}
