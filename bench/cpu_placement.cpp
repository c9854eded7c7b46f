#include "cpu_placement.h"

#include <sched.h>

#include <vector>

namespace bench {

Placement PinHarness() {
  cpu_set_t allowed;
  CPU_ZERO(&allowed);
  if (sched_getaffinity(0, sizeof allowed, &allowed) != 0) return {};
  std::vector<int> cpus;
  for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu) {
    if (CPU_ISSET(cpu, &allowed)) cpus.push_back(cpu);
  }
  if (cpus.size() < 2) return {};
  Placement placement{cpus[cpus.size() - 1], cpus[cpus.size() - 2]};
  cpu_set_t only;
  CPU_ZERO(&only);
  CPU_SET(placement.harness_cpu, &only);
  if (sched_setaffinity(0, sizeof only, &only) != 0) return {};
  return placement;
}

std::string Describe(const Placement& placement) {
  if (placement.harness_cpu < 0) return "not pinned";
  return "benchmark on CPU " + std::to_string(placement.harness_cpu) + ", programs on CPU " +
         std::to_string(placement.program_cpu);
}

}  // namespace bench
