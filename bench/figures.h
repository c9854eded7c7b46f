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
  double idle_seconds = 0;
};

std::vector<Figure> BuildFigures(const Measurements& measured);

}  // namespace bench
