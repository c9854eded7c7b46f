/* The yardstick of the benchmark: about the least a program can do to show
 * the main menu and take a key. A C program on the C library alone: single
 * keys on /dev/tty, the whole frame (made at build time) in one write, one
 * key, the terminal handed back. */

#include <errno.h>
#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

#include "main_menu_frame.h"

static void write_all(int fd, const char *bytes, size_t size) {
  while (size > 0) {
    const ssize_t written = write(fd, bytes, size);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return;
    bytes += written;
    size -= (size_t)written;
  }
}

static struct termios single_keys(struct termios settings) {
  settings.c_iflag &= ~(tcflag_t)(BRKINT | ICRNL | INLCR | IGNCR | ISTRIP | IXON);
  settings.c_oflag &= ~(tcflag_t)OPOST;
  settings.c_lflag &= ~(tcflag_t)(ECHO | ECHONL | ICANON | ISIG | IEXTEN);
  settings.c_cc[VMIN] = 1;
  settings.c_cc[VTIME] = 0;
  return settings;
}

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
