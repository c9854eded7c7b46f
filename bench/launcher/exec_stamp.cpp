// Notes the moment of the exec, then becomes the program:
//   bench_exec_stamp STAMP-FILE CPU PROGRAM
// The process first moves to CPU (a number; -1 leaves it where it is) so that
// the exec and the program's start run where nothing else does. STAMP-FILE
// then receives CLOCK_MONOTONIC in nanoseconds (8 bytes, native order), taken
// just before execv. The process, and so its pid, stays the same.

#include <fcntl.h>
#include <sched.h>
#include <time.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>

int main(int argc, char** argv) {
  if (argc != 4) return 125;
  const int cpu = std::atoi(argv[2]);
  if (cpu >= 0) {
    cpu_set_t only;
    CPU_ZERO(&only);
    CPU_SET(cpu, &only);
    if (sched_setaffinity(0, sizeof only, &only) != 0) return 125;
  }
  const int stamp = open(argv[1], O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (stamp < 0) return 125;
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  const std::int64_t nanoseconds = static_cast<std::int64_t>(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
  if (write(stamp, &nanoseconds, sizeof nanoseconds) != sizeof nanoseconds) return 125;
  char* const arguments[] = {argv[3], nullptr};
  execv(argv[3], arguments);
  return 126;
}
