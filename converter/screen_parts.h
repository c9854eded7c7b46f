#pragma once

// Pieces of drawing that several screens share.

#include <string_view>

#include "console.h"

namespace converter {

void UseBarColors(console::Console& console);
void UseBodyColors(console::Console& console);

// Clears the screen and prints a title bar on row 3; the output position is
// then at the start of row 4.
void DrawTitle(console::Console& console, std::string_view title);

// The maker's notice bar on row 23.
void DrawNotice(console::Console& console, std::string_view notice);

// "        (k) - entry text", with the key letter in white.
void DrawMenuEntry(console::Console& console, std::string_view key, std::string_view entry);

}  // namespace converter
