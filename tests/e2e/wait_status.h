#pragma once

#include <sys/wait.h>

namespace e2e {

// How a program ended, as a shell reports it: its exit status, or 128 + the
// signal that ended it.
inline int ExitStatusOfWait(int wait_status) {
  return WIFEXITED(wait_status) ? WEXITSTATUS(wait_status) : 128 + WTERMSIG(wait_status);
}

}  // namespace e2e
