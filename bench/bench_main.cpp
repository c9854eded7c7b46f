// The benchmark of the release program: start-up, bytes per screen, echo of
// a typed digit, the refusal pause, CPU while waiting and peak memory, each
// beside a minimal reference program where it has one; then the command
// line's lines per second beside awk and its start-up beside /bin/true, the
// cost of one conversion in the software working precision, and the program
// alone under a terminal that reads nothing and a flood of keys. A
// measurement, not a test: it exits 0 whether the goals are met or not.
//
//   tarvilon_bench [--runs N] [--launches L] [--program PATH] [--part start-up|command-line]
//     N walks through the screens of each program (15 when not given; the
//     figures want at least 15), L bare starts of each for the start-up
//     figures (101), PATH instead of the program built beside the benchmark;
//     --part start-up: the starts and walks alone, without the command line,
//     the conversion cost and the hostile terminal (a quick look at start-up
//     and memory while working on them); --part command-line: the command
//     line's figures alone.

#include <chrono>
#include <cstdlib>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "command_line_bench.h"
#include "conversion_cost.h"
#include "cpu_placement.h"
#include "figures.h"
#include "hostile_terminal.h"
#include "machine.h"
#include "program_walk.h"
#include "report.h"

namespace {

constexpr std::chrono::seconds kIdle{3};
constexpr int kStuckTerminalRuns = 5;
constexpr double kFloodMib = 10;

struct Options {
  int runs = 15;
  int launches = 101;
  std::string program = TARVILON_PROGRAM;
  bool start_up_only = false;
  bool command_line_only = false;
};

[[noreturn]] void Usage() {
  std::cerr << "usage: tarvilon_bench [--runs N] [--launches L] [--program PATH] [--part start-up|command-line]\n";
  std::exit(2);
}

int Count(const char* text) {
  const int count = std::atoi(text);
  if (count < 1) Usage();
  return count;
}

Options ReadOptions(int argc, char** argv) {
  Options options;
  for (int i = 1; i < argc; i += 2) {
    if (i + 1 >= argc) Usage();
    const std::string_view name = argv[i];
    if (name == "--runs") {
      options.runs = Count(argv[i + 1]);
    } else if (name == "--launches") {
      options.launches = Count(argv[i + 1]);
    } else if (name == "--program") {
      options.program = argv[i + 1];
    } else if (name == "--part" && std::string_view(argv[i + 1]) == "start-up") {
      options.start_up_only = true;
    } else if (name == "--part" && std::string_view(argv[i + 1]) == "command-line") {
      options.command_line_only = true;
    } else {
      Usage();
    }
  }
  return options;
}

// Passes over the million channels by the program and by awk.
constexpr int kCommandLineRounds = 5;

bench::Measurements Measure(const Options& options, const bench::Placement& placement) {
  const bench::WalkSettings warm_up{std::chrono::milliseconds(0), placement.program_cpu};
  const bench::WalkSettings settings{kIdle, placement.program_cpu};
  bench::Measurements measured;
  measured.idle_seconds = static_cast<double>(kIdle.count());

  // Not counted: brings the binaries and their libraries into the page cache.
  bench::WalkReference(REFERENCE_PROGRAM, warm_up);
  bench::WalkReference(TERMINFO_REFERENCE_PROGRAM, warm_up);
  bench::WalkProgram(options.program, warm_up);

  // Alternated throughout, so a drift of the machine touches both alike.
  for (int launch = 1; launch <= options.launches; ++launch) {
    std::cerr << "launch " << launch << " of " << options.launches << "   \r" << std::flush;
    measured.reference_launches.push_back(bench::LaunchOnce(REFERENCE_PROGRAM, settings));
    measured.terminfo_launches.push_back(bench::LaunchOnce(TERMINFO_REFERENCE_PROGRAM, settings));
    measured.program_launches.push_back(bench::LaunchOnce(options.program, settings));
  }
  for (int run = 1; run <= options.runs; ++run) {
    std::cerr << "run " << run << " of " << options.runs << "         \r" << std::flush;
    measured.reference_runs.push_back(bench::WalkReference(REFERENCE_PROGRAM, settings));
    measured.terminfo_runs.push_back(bench::WalkReference(TERMINFO_REFERENCE_PROGRAM, settings));
    measured.program_runs.push_back(bench::WalkProgram(options.program, settings));
  }
  std::cerr << "\n";
  return measured;
}

// The command line's figures alone: no terminal, no walks through the screens.
int MeasureCommandLineOnly(const Options& options) {
  bench::PinHarness();
  bench::CommandLineMeasurements command_line;
  try {
    command_line = bench::MeasureCommandLine(options.program, kCommandLineRounds, options.launches);
  } catch (const std::exception& e) {
    std::cerr << "cannot measure: " << e.what() << "\n";
    return 1;
  }
  std::cout << "tarvilon benchmark, the command line: " << options.program << "\n"
            << "machine:   " << bench::DescribeMachine() << "\n\n";
  bench::PrintTable(std::cout, bench::CommandLineFigures(command_line));
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const Options options = ReadOptions(argc, argv);
  if (options.command_line_only) return MeasureCommandLineOnly(options);
  const bench::Placement placement = bench::PinHarness();
  bench::Measurements measured;
  bench::CommandLineMeasurements command_line;
  bench::HostileFigures hostile;
  try {
    measured = Measure(options, placement);
    if (!options.start_up_only) {
      std::cerr << "command line\n";
      command_line = bench::MeasureCommandLine(options.program, kCommandLineRounds, options.launches);
      hostile = bench::MeasureHostileTerminal(options.program, kStuckTerminalRuns, kFloodMib);
    }
  } catch (const std::exception& e) {
    std::cerr << "\ncannot measure: " << e.what() << "\n";
    return 1;
  }

  std::cout << "tarvilon benchmark: " << options.runs << " walks through the screens and " << options.launches
            << " bare starts of each program, 80x25 pseudo-terminal\n"
            << "program:   " << options.program << "\n"
            << "reference: " << REFERENCE_PROGRAM << "\n"
            << "terminfo reference: " << TERMINFO_REFERENCE_PROGRAM << "\n"
            << "machine:   " << bench::DescribeMachine() << "\n"
            << "CPUs:      " << bench::Describe(placement) << "\n\n";
  std::vector<bench::Figure> figures = bench::BuildFigures(measured);
  if (options.start_up_only) {
    bench::PrintTable(std::cout, figures);
    return 0;
  }
  for (bench::Figure& figure : bench::CommandLineFigures(command_line)) figures.push_back(std::move(figure));
  figures.push_back(bench::MeasureConversionCost());
  bench::PrintTable(std::cout, figures);
  bench::PrintHostileFigures(std::cout, hostile);
  return 0;
}
