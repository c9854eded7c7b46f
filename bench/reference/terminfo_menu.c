/* The second yardstick: the least a program does to show the main menu
 * rightly on every terminal. Like reference_menu, plus what that program
 * leaves out: the terminal type's terminfo entry read through the shared
 * ncurses terminfo library (setupterm on the terminal), whether it can place
 * the cursor ("cup") and whether its erase fills with the current background
 * ("bce"), and the frame for either answer. */

#include <errno.h>
#include <fcntl.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>

/* Last: <term.h> defines a macro for every capability name. */
#include <curses.h>
#include <term.h>

#include "main_menu_frame.h"
#include "main_menu_frame_without_erase.h"
#include "menu_terminal.h"

int main(void) {
  static const char kHandBack[] = "\033[0m\033[?25h";
  const int fd = open("/dev/tty", O_RDWR | O_NOCTTY | O_CLOEXEC);
  const char *term = getenv("TERM");
  int status = 0;
  int places_cursor = 1;
  int erase_fills = 0;
  struct termios saved;
  struct termios raw;
  char key = 0;
  if (fd < 0) return 3;
  /* With a status to fill in, setupterm reports instead of printing and exiting. */
  if (term != NULL && term[0] != '\0' && setupterm(term, fd, &status) == OK) {
    places_cursor = cursor_address != NULL && cursor_address != (char *)-1;
    erase_fills = back_color_erase;
    del_curterm(set_curterm(NULL));
  }
  if (!places_cursor) return 3;
  if (tcgetattr(fd, &saved) != 0) return 3;
  raw = single_keys(saved);
  if (tcsetattr(fd, TCSANOW, &raw) != 0) return 3;

  if (erase_fills) {
    write_all(fd, kMainMenuFrame, sizeof kMainMenuFrame - 1);
  } else {
    write_all(fd, kMainMenuFrameWithoutErase, sizeof kMainMenuFrameWithoutErase - 1);
  }
  while (read(fd, &key, 1) < 0 && errno == EINTR) {
  }

  write_all(fd, kHandBack, sizeof kHandBack - 1);
  tcsetattr(fd, TCSADRAIN, &saved);
  close(fd);
  return 0;
}
