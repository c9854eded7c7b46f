#include "process_limits.h"

#include <sys/resource.h>

#include <cstdlib>

namespace app {

namespace {

// Held for the whole run: the memory the console was promised at start.
void* working_memory = nullptr;

bool StackAvailable(rlim_t bytes) noexcept {
  rlimit limit{};
  if (getrlimit(RLIMIT_STACK, &limit) != 0) return true;  // nothing known: as before
  if (limit.rlim_cur == RLIM_INFINITY || limit.rlim_cur >= bytes) return true;
  if (limit.rlim_max != RLIM_INFINITY && limit.rlim_max < bytes) return false;
  limit.rlim_cur = bytes;
  return setrlimit(RLIMIT_STACK, &limit) == 0;
}

}  // namespace

bool WorkingMemoryAvailable(std::size_t bytes) noexcept {
  // malloc, not new(nothrow): the C++ runtime's nothrow new throws and catches
  // internally, and with memory this short even that exception cannot be made.
  if (working_memory == nullptr) working_memory = std::malloc(bytes);
  return working_memory != nullptr;
}

bool WorkingStackAvailable() noexcept { return StackAvailable(kWorkingStack); }

}  // namespace app
