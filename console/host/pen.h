#pragma once

#include <string>

#include "text_attribute.h"

namespace console {

// ANSI colour number (0-7) of a PC colour's dark form.
constexpr int AnsiColour(int pc_colour) {
  constexpr int kAnsiOfPc[8] = {0, 4, 2, 6, 1, 5, 3, 7};  // the PC counts blue as 1, ANSI red
  return kAnsiOfPc[pc_colour & 7];
}

// SGR parameters of a PC colour: 8-15 are the bright forms.
constexpr int SgrForeground(int pc_colour) { return ((pc_colour & 8) != 0 ? 90 : 30) + AnsiColour(pc_colour); }
constexpr int SgrBackground(int pc_colour) { return 40 + AnsiColour(pc_colour); }

// The SGR sequence that makes the terminal's pen, now `from`, able to draw a
// cell of attribute `to`; a blank cell needs only its background. Appends
// nothing when the pen will do, and returns the pen afterwards.
TextAttribute ChangePen(std::string& out, TextAttribute from, TextAttribute to, bool blank);

}  // namespace console
