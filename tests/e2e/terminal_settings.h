#pragma once

#include <termios.h>

#include <string>

namespace e2e {

// Empty when the two settings agree on c_iflag, c_oflag, c_cflag, c_lflag and
// every c_cc entry; otherwise one line per differing field, naming the flags that
// were set (+) or cleared (-), so a failed check says what a program left behind.
std::string DescribeSettingsDifference(const termios& before, const termios& after);

inline bool SameSettings(const termios& a, const termios& b) { return DescribeSettingsDifference(a, b).empty(); }

}  // namespace e2e
