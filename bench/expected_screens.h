#pragma once

// The screens the benchmark waits for, complete: every cell and the cursor.

#include <string_view>

#include "terminal_picture.h"

namespace bench::screens {

Picture MainMenu();
Picture AntennaMenu();

// The conversion screen of antenna channels 1-12 asking for a channel, with
// `typed` in the answer (light green from row 6, column 64) and the cursor
// after it.
Picture VhfQuestion(std::string_view typed);

// The same screen during the pause after `typed` was refused: the message on
// row 8, the cursor hidden.
Picture VhfRefusal(std::string_view typed);

// The result of an accepted `typed` channel, waiting for any key. The two
// number texts are as printed, with their blanks: " 5 ", " 93.25 ".
Picture VhfResult(std::string_view typed, std::string_view channel_text, std::string_view frequency_text);

}  // namespace bench::screens
