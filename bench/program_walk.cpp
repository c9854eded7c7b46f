#include "program_walk.h"

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string_view>
#include <utility>

#include "expected_screens.h"
#include "terminal_picture.h"
#include "terminal_session.h"

namespace bench {
namespace {

using std::chrono::milliseconds;

// Output that comes later than this after a screen is complete belongs to it
// all the same; a screen that takes longer than the time-out is a failure.
constexpr milliseconds kSettle{30};
constexpr milliseconds kScreenTimeout{10'000};

double Milliseconds(Clock::duration duration) { return std::chrono::duration<double, std::milli>(duration).count(); }

// Drives one program on its terminal and keeps the books of its output: every
// byte goes through the census, in order, and belongs to exactly one step or
// to the waits between steps.
class Walker {
 public:
  Walker()
      : session_(Picture::kRows, Picture::kColumns),
        stamp_path_((std::filesystem::temp_directory_path() / ("tarvilon-bench-" + std::to_string(getpid()) + ".stamp"))
                        .string()) {}
  ~Walker() { std::filesystem::remove(stamp_path_); }
  Walker(const Walker&) = delete;
  Walker& operator=(const Walker&) = delete;

  // Starts the program through the stamp launcher, which notes the moment of
  // its exec (see ExecMoment).
  void Start(const std::string& program, int cpu) {
    e2e::LaunchOptions options;
    options.arguments = {stamp_path_, std::to_string(cpu), program};
    session_.Start(EXEC_STAMP_PROGRAM, options);
  }

  // When the program was exec'd; ask once its first screen has come.
  Clock::time_point ExecMoment() const {
    std::int64_t nanoseconds = 0;
    std::ifstream stamp(stamp_path_, std::ios::binary);
    if (!stamp.read(reinterpret_cast<char*>(&nanoseconds), sizeof nanoseconds)) {
      throw WalkFailed("the launcher left no exec stamp in " + stamp_path_);
    }
    // steady_clock is CLOCK_MONOTONIC, the launcher's clock.
    return Clock::time_point(std::chrono::nanoseconds(nanoseconds));
  }

  // Waits for the complete screen; returns the moment the emulator first
  // showed it, taken before the check so the check's own cost is left out.
  // Spins instead of sleeping in poll: waking a sleeping thread costs this
  // kind of machine tens of microseconds, as much as some figures themselves.
  Clock::time_point WaitFor(const Picture& expected, std::string_view what) {
    const Clock::time_point deadline = Clock::now() + kScreenTimeout;
    for (;;) {
      session_.Pump();
      const Clock::time_point now = Clock::now();
      if (expected.ShownBy(session_)) return now;
      if (now > deadline) {
        throw WalkFailed(std::string(what) + " did not come: " + expected.Differences(session_) + "\n" +
                         session_.ScreenDump());
      }
    }
  }

  void BeginStep() {
    census_.Feed(session_.OutputSinceMark());
    session_.MarkOutput();
    before_ = Picture::Of(session_);
  }

  StepFigures EndStep() {
    while (session_.Pump(kSettle) > 0) {
    }
    StepFigures figures;
    figures.bytes = session_.OutputSinceMark().size();
    figures.census = census_.Feed(session_.OutputSinceMark());
    session_.MarkOutput();
    const Picture after = Picture::Of(session_);
    figures.changed_cells = ChangedCells(before_, after);
    figures.needed_bytes = NeededBytes(before_, after);
    return figures;
  }

  Clock::time_point Send(std::string_view keys) {
    const Clock::time_point sent = Clock::now();
    session_.Send(keys);
    return sent;
  }

  // One key and the screen it leads to.
  StepFigures Step(std::string_view keys, const Picture& expected, std::string_view what) {
    BeginStep();
    Send(keys);
    WaitFor(expected, what);
    return EndStep();
  }

  DigitFigures Digit(std::string_view digit, const Picture& expected) {
    BeginStep();
    const Clock::time_point sent = Send(digit);
    const Clock::time_point echoed = WaitFor(expected, "the echo of a typed digit");
    return DigitFigures{EndStep().bytes, Milliseconds(echoed - sent)};
  }

  // Leaves the program alone; returns its CPU time and its output meanwhile.
  std::pair<CpuUse, std::size_t> Idle(Clock::duration how_long) {
    const CpuUse start = Cpu();
    const std::uint64_t bytes = session_.BytesReceived();
    const Clock::time_point end = Clock::now() + how_long;
    for (Clock::time_point now = Clock::now(); now < end; now = Clock::now()) {
      session_.Pump(std::chrono::ceil<milliseconds>(end - now));
    }
    return {Cpu() - start, static_cast<std::size_t>(session_.BytesReceived() - bytes)};
  }

  CpuUse Cpu() const { return ReadCpuUse(session_.Pid()); }
  long PeakResidentKib() const { return ReadPeakResidentKib(session_.Pid()); }

  void Finish(std::string_view key) {
    session_.Send(key);
    const int status = session_.WaitExit(kScreenTimeout);
    if (status != 0) throw WalkFailed("the program ended with status " + std::to_string(status));
  }

 private:
  e2e::TerminalSession session_;
  std::string stamp_path_;
  WriteCensus census_;
  Picture before_;
};

}  // namespace

ProgramRun WalkProgram(const std::string& program, const WalkSettings& settings) {
  Walker walker;
  ProgramRun run;
  walker.BeginStep();
  walker.Start(program, settings.program_cpu);
  walker.WaitFor(screens::MainMenu(), "the main menu");
  run.first_menu = walker.EndStep();
  std::tie(run.idle_cpu, run.idle_bytes) = walker.Idle(settings.idle);

  auto& steps = run.steps;
  steps[static_cast<int>(Step::kAntennaMenu)] = walker.Step("c", screens::AntennaMenu(), "the antenna menu");
  steps[static_cast<int>(Step::kConversionScreen)] =
      walker.Step("1", screens::VhfQuestion(""), "the 1-12 conversion screen");
  run.digits.push_back(walker.Digit("9", screens::VhfQuestion("9")));
  run.digits.push_back(walker.Digit("9", screens::VhfQuestion("99")));

  // The pause runs from the refusal on the screen to the screen drawn again.
  walker.BeginStep();
  walker.Send("\r");
  const Clock::time_point refused = walker.WaitFor(screens::VhfRefusal("99"), "the refusal of channel 99");
  const CpuUse at_refusal = walker.Cpu();
  steps[static_cast<int>(Step::kRefusal)] = walker.EndStep();
  walker.BeginStep();
  const Clock::time_point redrawn = walker.WaitFor(screens::VhfQuestion(""), "the screen after the refusal");
  const CpuUse at_redraw = walker.Cpu();
  steps[static_cast<int>(Step::kRedraw)] = walker.EndStep();
  run.pause_ms = Milliseconds(redrawn - refused);
  run.pause_cpu = at_redraw - at_refusal;

  run.digits.push_back(walker.Digit("5", screens::VhfQuestion("5")));
  steps[static_cast<int>(Step::kResult)] =
      walker.Step("\r", screens::VhfResult("5", " 5 ", " 93.25 "), "the result of channel 5");
  steps[static_cast<int>(Step::kMainMenuAgain)] = walker.Step(" ", screens::MainMenu(), "the main menu again");
  run.peak_kib = walker.PeakResidentKib();
  walker.Finish("x");
  return run;
}

ReferenceRun WalkReference(const std::string& program, const WalkSettings& settings) {
  Walker walker;
  ReferenceRun run;
  walker.BeginStep();
  walker.Start(program, settings.program_cpu);
  walker.WaitFor(screens::MainMenu(), "the reference's main menu");
  run.first_menu = walker.EndStep();
  run.idle_cpu = walker.Idle(settings.idle).first;
  run.peak_kib = walker.PeakResidentKib();
  walker.Finish("x");
  return run;
}

Launch LaunchOnce(const std::string& program, const WalkSettings& settings) {
  Walker walker;
  Launch launch;
  walker.BeginStep();
  walker.Start(program, settings.program_cpu);
  const Clock::time_point menu = walker.WaitFor(screens::MainMenu(), "the main menu of " + program);
  launch.startup_ms = Milliseconds(menu - walker.ExecMoment());
  launch.first_menu_bytes = walker.EndStep().bytes;
  walker.Finish("x");
  return launch;
}

}  // namespace bench
