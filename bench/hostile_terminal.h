#pragma once

// The program under a terminal that works against it: one that has stopped
// reading, and a flood of keys poured in during the refusal pause.

#include <ostream>
#include <string>
#include <vector>

namespace bench {

struct HostileFigures {
  std::vector<double> sigterm_exit_ms;  // SIGTERM to the end, the terminal reading nothing
  double flood_mib = 0;                 // the keys poured in during the pause
  long peak_kib_before_flood = 0;       // VmHWM at the refusal, before the flood
  long peak_kib_after_flood = 0;        // VmHWM once the next channel is answered
  double flood_taken_s = 0;             // from the first key of the flood to the last one taken
  double next_answer_ms = 0;            // from the next channel's Enter to its result on the screen
};

HostileFigures MeasureHostileTerminal(const std::string& program, int stuck_runs, double flood_mib);

void PrintHostileFigures(std::ostream& out, const HostileFigures& figures);

}  // namespace bench
