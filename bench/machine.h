#pragma once

#include <string>

namespace bench {

// The machine the figures come from: CPUs online, CPU model, kernel release.
std::string DescribeMachine();

}  // namespace bench
