#include "startup.h"

#include <cstdlib>

namespace console {

namespace {

// Held for the whole run: the memory the console was promised at start.
void* working_memory = nullptr;

}  // namespace

bool WorkingMemoryAvailable(std::size_t bytes) noexcept {
  // malloc, not new(nothrow): the C++ runtime's nothrow new throws and catches
  // internally, and with memory this short even that exception cannot be made.
  if (working_memory == nullptr) working_memory = std::malloc(bytes);
  return working_memory != nullptr;
}

}  // namespace console
