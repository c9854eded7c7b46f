#include "process_limits.h"

#include <sys/mman.h>
#include <sys/resource.h>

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
  // Mapped, not new(nothrow): the C++ runtime's nothrow new throws and catches
  // internally, and with memory this short even that exception cannot be made.
  // The limits on address space and data count the mapping as they would a
  // malloc of this size (which maps too), but malloc writes its header into
  // the first page: the mapping itself touches no page.
  if (working_memory == nullptr) {
    void* mapped = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped != MAP_FAILED) working_memory = mapped;
  }
  return working_memory != nullptr;
}

bool WorkingStackAvailable() noexcept { return StackAvailable(kWorkingStack); }

}  // namespace app
