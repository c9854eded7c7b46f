#include "terminal_capabilities.h"

#include <string>

// Last: <curses.h> and <term.h> define macros, one for every capability name.
#include <curses.h>
#include <term.h>

namespace console {

std::optional<TerminalCapabilities> ReadTerminalCapabilities(const std::string& term, int terminal_fd) {
  // With a status to fill in, setupterm reports instead of printing and exiting.
  int status = 0;
  if (setupterm(term.c_str(), terminal_fd, &status) != OK) {
    // A hardcopy terminal has an entry, but nothing can be placed on it.
    if (status == 1) return TerminalCapabilities{false, false};
    return std::nullopt;
  }
  // The capability variables of <term.h> read the entry directly, where
  // tigetstr would search the table of names for them. An entry can also
  // cancel a string it takes from another one.
  TerminalCapabilities capabilities;
  capabilities.places_cursor = cursor_address != nullptr && cursor_address != reinterpret_cast<char*>(-1);
  capabilities.erase_fills_background = back_color_erase;
  del_curterm(set_curterm(nullptr));
  return capabilities;
}

std::string CannotPlaceCursor(std::string_view term) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string shown;
  for (char c : term) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x20 && byte < 0x7F && byte != '\\') {
      shown.push_back(c);
    } else {
      shown += {'\\', 'x', kHex[byte >> 4], kHex[byte & 0xF]};
    }
  }
  return "the terminal type \"" + shown + "\" cannot place the cursor, which a full-screen program needs";
}

}  // namespace console
