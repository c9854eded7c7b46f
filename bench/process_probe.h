#pragma once

// What the kernel knows about a running process, read from /proc.

#include <sys/types.h>

#include <cstdint>

namespace bench {

struct CpuUse {
  long ticks = 0;                 // utime + stime, in clock ticks (sysconf(_SC_CLK_TCK))
  std::uint64_t nanoseconds = 0;  // time on a CPU, from schedstat: the same, finer
};

CpuUse ReadCpuUse(pid_t pid);
CpuUse operator-(const CpuUse& later, const CpuUse& earlier);

// VmHWM: the most memory the process has had resident so far, in KiB.
long ReadPeakResidentKib(pid_t pid);

}  // namespace bench
