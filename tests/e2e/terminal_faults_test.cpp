#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <sstream>
#include <string>

#include "program_session.h"

namespace e2e {
namespace {

using std::chrono::milliseconds;

constexpr std::string_view kCableTitle = "  Przeliczanie kanałów kablowych S";
constexpr std::string_view kNoSuchChannel = "        Nie ma takiego kanału!";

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

void PrintTo(const EndingCase& c, std::ostream* os) { *os << "signal " << c.signal_number << " at " << PlaceName(c.place); }

std::string CaseName(const testing::TestParamInfo<EndingCase>& info) {
  const int s = info.param.signal_number;
  const char* name = s == SIGTERM ? "term" : s == SIGHUP ? "hup" : s == SIGINT ? "int" : "quit";
  return std::string(name) + "_at_" + PlaceName(info.param.place);
}

class EndingSignal : public FaultTest, public ::testing::WithParamInterface<EndingCase> {};

TEST_P(EndingSignal, EndsWithTheTerminalRestoredAndTheSignalsStatus) {
  GoTo(GetParam().place);
  session_.MarkOutput();
  session_.Kill(GetParam().signal_number);
  EXPECT_EQ(session_.WaitExit(), 128 + GetParam().signal_number);
  ExpectSettingsRestored();
  EXPECT_TRUE(session_.CursorVisible());
  EXPECT_NE(session_.OutputSinceMark().find("\x1b[0m"), std::string::npos) << "colours left set";
  EXPECT_NE(session_.OutputSinceMark().find("\x1b[?7h"), std::string::npos) << "auto-wrap left off";
}

std::vector<EndingCase> AllEndingCases() {
  std::vector<EndingCase> cases;
  for (int signal_number : {SIGTERM, SIGHUP, SIGINT, SIGQUIT}) {
    for (Place place : {Place::kMenu, Place::kRefusalPause, Place::kLineEditing}) cases.push_back({signal_number, place});
  }
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Signals, EndingSignal, ::testing::ValuesIn(AllEndingCases()), CaseName);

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

INSTANTIATE_TEST_SUITE_P(
    Places, HangUp,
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
