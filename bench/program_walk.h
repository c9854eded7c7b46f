#pragma once

// One measured run of a program on an 80x25 pseudo-terminal: the program
// walked through its screens, each step timed and its output counted.

#include <array>
#include <chrono>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <vector>

#include "process_probe.h"
#include "write_census.h"

namespace bench {

using Clock = std::chrono::steady_clock;

// The output of one step and what it did to the screen.
struct StepFigures {
  std::size_t bytes = 0;
  int changed_cells = 0;
  std::size_t needed_bytes = 0;  // see NeededBytes
  WriteCensus::Counts census;
};

// The screens after the first, in the order the walk reaches them.
enum class Step { kAntennaMenu, kConversionScreen, kRefusal, kRedraw, kResult, kMainMenuAgain };
inline constexpr int kStepCount = 6;

struct DigitFigures {
  std::size_t bytes = 0;
  double echo_ms = 0;  // from the key's write to its echo on the emulator's screen
};

// The program: main menu, a wait, the antenna menu, the 1-12 screen, "99"
// refused, its pause and redraw, "5" converted, any key, the main menu again.
struct ProgramRun {
  StepFigures first_menu;
  CpuUse idle_cpu;
  std::size_t idle_bytes = 0;
  std::array<StepFigures, kStepCount> steps{};
  std::vector<DigitFigures> digits;
  double pause_ms = 0;  // from the refusal message on the screen to the redrawn screen
  CpuUse pause_cpu;
  long peak_kib = 0;  // VmHWM at the main menu after all the screens
};

// The reference: its main menu, the same wait, its peak memory, a key.
struct ReferenceRun {
  StepFigures first_menu;
  CpuUse idle_cpu;
  long peak_kib = 0;
};

// A start and nothing else: many of these make the start-up figure, whose
// spread from one exec to the next is wide.
struct Launch {
  double startup_ms = 0;  // from the exec to the complete main menu on the emulator's screen
  std::size_t first_menu_bytes = 0;
};

// A screen did not come or the program ended badly: the run cannot be measured.
class WalkFailed : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct WalkSettings {
  Clock::duration idle{};  // how long to leave the program alone at its main menu
  int program_cpu = -1;    // the CPU the program runs on; -1: wherever the system puts it
};

ProgramRun WalkProgram(const std::string& program, const WalkSettings& settings);
ReferenceRun WalkReference(const std::string& program, const WalkSettings& settings);
// Starts either program, waits for its main menu and leaves it with "x".
Launch LaunchOnce(const std::string& program, const WalkSettings& settings);

}  // namespace bench
