#pragma once

// Where the benchmark and the programs it measures run: each on a CPU of its
// own, so the benchmark's spinning never takes the program's CPU and the
// program's start never waits for the system to pick and wake a CPU.

#include <string>

namespace bench {

struct Placement {
  int harness_cpu = -1;  // -1: not pinned
  int program_cpu = -1;
};

// Pins the calling thread to the last CPU it may use and names the one before
// it for the programs; with a single CPU nothing is pinned.
Placement PinHarness();

std::string Describe(const Placement& placement);

}  // namespace bench
