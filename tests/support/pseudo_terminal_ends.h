#pragma once

// Opens both ends of a new pseudo-terminal for the host's tests: the host
// runs on the slave without it being anybody's controlling terminal, the
// test types and reads on the master. A machine that cannot give one cannot
// run these tests at all, so a failure aborts.

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>

namespace testing_support {

struct PseudoTerminalEnds {
  int master = -1;
  int slave = -1;
};

inline PseudoTerminalEnds OpenPseudoTerminalEnds() {
  PseudoTerminalEnds ends;
  ends.master = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
  if (ends.master < 0 || grantpt(ends.master) != 0 || unlockpt(ends.master) != 0) std::abort();
  ends.slave = open(ptsname(ends.master), O_RDWR | O_NOCTTY | O_CLOEXEC);
  if (ends.slave < 0) std::abort();
  return ends;
}

}  // namespace testing_support
