#pragma once

// The benchmark's figures and goals, from the runs of both programs.

#include <vector>

#include "program_walk.h"
#include "report.h"

namespace bench {

struct Measurements {
  std::vector<Launch> program_launches;
  std::vector<Launch> reference_launches;
  std::vector<ProgramRun> program_runs;
  std::vector<ReferenceRun> reference_runs;
  // The reference that reads terminfo as the program does.
  std::vector<Launch> terminfo_launches;
  std::vector<ReferenceRun> terminfo_runs;
  double idle_seconds = 0;
};

std::vector<Figure> BuildFigures(const Measurements& measured);

}  // namespace bench
