#include <gtest/gtest.h>
#include <unistd.h>

#include <fcntl.h>

#include <cctype>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "program_session.h"

namespace e2e {
namespace {

using std::chrono::milliseconds;

// Where the program is when the fault comes.
enum class Place { kMenu, kRefusalPause, kLineEditing };

const char* PlaceName(Place place) {
  switch (place) {
    case Place::kMenu: return "menu";
    case Place::kRefusalPause: return "refusal_pause";
    case Place::kLineEditing: return "line_editing";
  }
  return "?";
}

void PrintTo(Place place, std::ostream* os) { *os << PlaceName(place); }

class FaultTest : public ProgramTest {
 protected:
  void GoTo(Place place, LaunchOptions options = {}) {
    StartAtMainMenu(std::move(options));
    if (place == Place::kMenu) return;
    session_.Send("s");
    ASSERT_TRUE(WaitForQuestion(kCableTitle)) << session_.ScreenDump();
    if (place == Place::kLineEditing) {
      session_.Send("1");
      ASSERT_TRUE(session_.WaitForTextAt(6, 64, "1")) << session_.ScreenDump();
    } else {
      session_.Send("99\r");
      ASSERT_TRUE(session_.WaitForTextAt(8, 1, kNoSuchChannel)) << session_.ScreenDump();
    }
  }
};

// --- Ending signals from outside.

struct EndingCase {
  int signal_number;
  Place place;
};

void PrintTo(const EndingCase& c, std::ostream* os) {
  *os << "signal " << c.signal_number << " at " << PlaceName(c.place);
}

std::string SignalName(int signal_number) {
  const char* name = sigabbrev_np(signal_number);
  std::string lower = name != nullptr ? name : std::to_string(signal_number);
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower;
}

std::string CaseName(const testing::TestParamInfo<EndingCase>& info) {
  return SignalName(info.param.signal_number) + "_at_" + PlaceName(info.param.place);
}

// The row below the maker's notice bar, the lowest content of every screen
// these places show.
constexpr Position kFreshRow{24, 1};

class EndingSignal : public FaultTest, public ::testing::WithParamInterface<EndingCase> {};

TEST_P(EndingSignal, EndsWithTheTerminalRestoredAndTheSignalsStatus) {
  GoTo(GetParam().place);
  const std::vector<ScreenCell> before = ScreenCells(session_);
  session_.MarkOutput();
  session_.Kill(GetParam().signal_number);
  EXPECT_EQ(session_.WaitExit(), 128 + GetParam().signal_number);
  ExpectSettingsRestored();
  EXPECT_TRUE(session_.CursorVisible());
  EXPECT_NE(session_.OutputSinceMark().find("\x1b[0m"), std::string::npos) << "colours left set";
  EXPECT_NE(session_.OutputSinceMark().find("\x1b[?7h"), std::string::npos) << "auto-wrap left off";
  // The shell's prompt starts a row of its own below the screen, which stays.
  EXPECT_EQ(session_.CursorPosition(), kFreshRow);
  if (GetParam().place != Place::kRefusalPause) {
    EXPECT_TRUE(ScreenCells(session_) == before) << session_.ScreenDump();
  }
}

std::vector<EndingCase> AllEndingCases() {
  std::vector<EndingCase> cases;
  for (int signal_number : {SIGTERM, SIGHUP, SIGINT, SIGQUIT}) {
    for (Place place : {Place::kMenu, Place::kRefusalPause, Place::kLineEditing})
      cases.push_back({signal_number, place});
  }
  // The rest of the signals whose default action ends a process.
  for (int signal_number : {SIGUSR1, SIGUSR2, SIGALRM, SIGPIPE, SIGXCPU, SIGXFSZ, SIGVTALRM, SIGPROF, SIGPOLL, SIGPWR,
                            SIGSTKFLT, SIGRTMIN, SIGRTMAX}) {
    cases.push_back({signal_number, Place::kLineEditing});
  }
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Signals, EndingSignal, ::testing::ValuesIn(AllEndingCases()), CaseName);

// --- Faults: the terminal comes back in the handler and the fault goes on.

class FaultSignal : public FaultTest, public ::testing::WithParamInterface<int> {};

TEST_P(FaultSignal, RestoresTheTerminalAndDiesOfTheSignalItself) {
  GoTo(Place::kLineEditing);
  const std::vector<ScreenCell> before = ScreenCells(session_);
  session_.Kill(GetParam());
  EXPECT_EQ(session_.WaitExit(), 128 + GetParam());  // killed by it, not an exit status
  ExpectSettingsRestored();
  EXPECT_TRUE(session_.CursorVisible());
  EXPECT_EQ(session_.CursorPosition(), kFreshRow);
  EXPECT_TRUE(ScreenCells(session_) == before) << session_.ScreenDump();
}

INSTANTIATE_TEST_SUITE_P(Signals, FaultSignal,
                         ::testing::Values(SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGSYS, SIGTRAP),
                         [](const auto& info) { return SignalName(info.param); });

// --- A terminal that has stopped reading.

class StuckTerminal : public FaultTest, public ::testing::WithParamInterface<int> {};

TEST_P(StuckTerminal, ASignalEndsTheRunWithTheSettingsBack) {
  GoTo(Place::kMenu);
  session_.FillOutput();
  session_.Send("s");  // the next screen's frame cannot be written
  std::this_thread::sleep_for(milliseconds(300));
  session_.Kill(GetParam());
  // A bound for a failing test; the time it takes is a figure of the benchmark.
  EXPECT_EQ(session_.WaitExitReadingNothing(milliseconds(5000)), 128 + GetParam());
  ExpectSettingsRestored();
}

INSTANTIATE_TEST_SUITE_P(Signals, StuckTerminal, ::testing::Values(SIGTERM, SIGHUP, SIGINT, SIGQUIT, SIGUSR1, SIGSEGV),
                         [](const auto& info) { return SignalName(info.param); });

// --- The terminal going away.

struct HangUpCase {
  const char* name;
  Place place;
  StandardInput input;
};

void PrintTo(const HangUpCase& c, std::ostream* os) { *os << c.name; }

class HangUp : public FaultTest, public ::testing::WithParamInterface<HangUpCase> {};

TEST_P(HangUp, EndsTheRunAtOnce) {
  LaunchOptions options;
  options.input = GetParam().input;
  GoTo(GetParam().place, options);
  session_.HangUp();
  // A bound for a failing test, not a measure of speed: a program that spins
  // or waits on never ends by itself.
  EXPECT_EQ(session_.WaitExit(milliseconds(5000)), 129);
}

INSTANTIATE_TEST_SUITE_P(Places, HangUp,
                         ::testing::Values(HangUpCase{"at_a_menu", Place::kMenu, StandardInput::kTerminal},
                                           HangUpCase{"in_a_pause", Place::kRefusalPause, StandardInput::kTerminal},
                                           HangUpCase{"while_editing", Place::kLineEditing, StandardInput::kTerminal},
                                           HangUpCase{"input_from_dev_null", Place::kMenu, StandardInput::kDevNull},
                                           HangUpCase{"input_closed", Place::kMenu, StandardInput::kClosed}),
                         [](const auto& info) { return info.param.name; });

// --- No CPU while waiting.

// User and system CPU time of a process, in clock ticks.
long CpuTicks(pid_t pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string line;
  std::getline(stat, line);
  // The command name may hold blanks; the fields after it do not.
  std::istringstream fields(line.substr(line.rfind(')') + 2));
  std::string field;
  for (int number = 3; number < 14; ++number) fields >> field;
  long user = 0;
  long system = 0;
  fields >> user >> system;
  return user + system;
}

class IdleWait : public FaultTest, public ::testing::WithParamInterface<Place> {};

TEST_P(IdleWait, UsesNoCpuWhileWaitingForAKey) {
  GoTo(GetParam());
  const long before = CpuTicks(session_.Pid());
  const auto until = std::chrono::steady_clock::now() + milliseconds(2000);
  while (std::chrono::steady_clock::now() < until) {
    session_.Pump(std::chrono::duration_cast<milliseconds>(until - std::chrono::steady_clock::now()));
  }
  const long used = CpuTicks(session_.Pid()) - before;
  // Two seconds are 200 ticks at the usual 100 a second: waiting takes none
  // of them, however loaded the machine.
  EXPECT_LE(used, 5) << "ticks of CPU in two seconds of waiting";
  EXPECT_EQ(session_.WaitExit(milliseconds(0)), TerminalSession::kStillRunning);
}

INSTANTIATE_TEST_SUITE_P(Places, IdleWait, ::testing::Values(Place::kMenu, Place::kLineEditing),
                         [](const auto& info) { return PlaceName(info.param); });

}  // namespace
}  // namespace e2e
