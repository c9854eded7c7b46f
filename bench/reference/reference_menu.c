/* The yardstick of the benchmark: about the least a program can do to show
 * the main menu and take a key. A C program on the C library alone: single
 * keys on /dev/tty, the whole frame (made at build time) in one write, one
 * key, the terminal handed back. */

#include <errno.h>
#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

#include "main_menu_frame.h"
#include "menu_terminal.h"

int main(void) {
  static const char kHandBack[] = "\033[0m\033[?25h";
  const int fd = open("/dev/tty", O_RDWR | O_NOCTTY | O_CLOEXEC);
  struct termios saved;
  struct termios raw;
  char key = 0;
  if (fd < 0) return 3;
  if (tcgetattr(fd, &saved) != 0) return 3;
  raw = single_keys(saved);
  if (tcsetattr(fd, TCSANOW, &raw) != 0) return 3;

  write_all(fd, kMainMenuFrame, sizeof kMainMenuFrame - 1);
  while (read(fd, &key, 1) < 0 && errno == EINTR) {
  }

  write_all(fd, kHandBack, sizeof kHandBack - 1);
  tcsetattr(fd, TCSADRAIN, &saved);
  close(fd);
  return 0;
}
