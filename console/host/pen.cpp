#include "pen.h"

namespace console {

TextAttribute ChangePen(std::string& out, TextAttribute from, TextAttribute to, bool blank) {
  std::string parameters;
  auto add = [&parameters](int value) {
    if (!parameters.empty()) parameters.push_back(';');
    parameters += std::to_string(value);
  };
  int foreground = Foreground(from);
  int background = Background(from);
  bool blink = Blinks(from);
  if (!blank && foreground != Foreground(to)) add(SgrForeground(foreground = Foreground(to)));
  if (background != Background(to)) add(SgrBackground(background = Background(to)));
  if (!blank && blink != Blinks(to)) add((blink = Blinks(to)) ? 5 : 25);
  if (!parameters.empty()) out += "\x1b[" + parameters + "m";
  return MakeAttribute(foreground, background, blink);
}

}  // namespace console
