#include <gtest/gtest.h>

#include <csignal>
#include <string>
#include <vector>

#include "program_session.h"

namespace e2e {
namespace {

constexpr std::string_view kSizeNotice = "Powiększ okno terminala do 80×25 znaków";

// --- Stops from outside.

struct StopCase {
  const char* name;
  int signal_number;
};

void PrintTo(const StopCase& c, std::ostream* os) { *os << c.name; }

class Stop : public ProgramTest, public ::testing::WithParamInterface<StopCase> {};

TEST_P(Stop, HandsTheTerminalBackWhileStoppedAndTakesItAgainOnContinue) {
  StartAtMainMenu();
  const std::vector<ScreenCell> menu = ScreenCells(session_);
  session_.MarkOutput();
  if (GetParam().signal_number == SIGTSTP) {
    session_.Suspend();
  } else {
    session_.Kill(GetParam().signal_number);
  }
  ASSERT_TRUE(session_.WaitStopped()) << session_.ScreenDump();

  ExpectSettingsRestored();
  EXPECT_TRUE(session_.CursorVisible());
  EXPECT_NE(session_.OutputSinceMark().find("\x1b[?7h"), std::string::npos) << "auto-wrap left off";
  // The shell writes in the terminal's own colours, over the whole screen.
  WriteAsAnotherProgram("\x1b[H\x1b[2J[1]+  Stopped    tarvilon\r\n$ ");
  ASSERT_TRUE(session_.WaitForTextAt(1, 1, "[1]+  Stopped")) << session_.ScreenDump();
  EXPECT_EQ(session_.Cell(1, 1).foreground, kDefaultForeground);
  EXPECT_EQ(session_.Cell(1, 1).background, kDefaultBackground);
  EXPECT_EQ(session_.Cell(5, 5).background, kDefaultBackground);

  ASSERT_TRUE(session_.Continue());
  EXPECT_TRUE(WaitForCells(menu)) << session_.ScreenDump();
  EXPECT_FALSE(session_.CursorVisible());
  session_.Send("c");  // one key, no Enter: single keys again
  EXPECT_TRUE(WaitForAntennaMenu()) << session_.ScreenDump();
}

INSTANTIATE_TEST_SUITE_P(Signals, Stop,
                         ::testing::Values(StopCase{"tstp", SIGTSTP}, StopCase{"ttin", SIGTTIN},
                                           StopCase{"ttou", SIGTTOU}),
                         [](const auto& info) { return info.param.name; });

using Suspend = ProgramTest;

TEST_F(Suspend, StoppedTwiceComesBackEachTime) {
  StartAtMainMenu();
  const std::vector<ScreenCell> menu = ScreenCells(session_);
  for (int round = 0; round < 2; ++round) {
    session_.Suspend();
    ASSERT_TRUE(session_.WaitStopped()) << "round " << round;
    ExpectSettingsRestored();
    WriteAsAnotherProgram("\x1b[H\x1b[2J$ fg\r\n");
    ASSERT_TRUE(session_.Continue());
    ASSERT_TRUE(WaitForCells(menu)) << "round " << round << "\n" << session_.ScreenDump();
  }
}

TEST_F(Suspend, CtrlZTypedAtAMenuIsAnOrdinaryKey) {
  StartAtMainMenu();
  session_.Send("\x1a");
  session_.Send("c");
  ASSERT_TRUE(WaitForAntennaMenu()) << session_.ScreenDump();
  session_.Send("\x1a");
  session_.Send("1");
  EXPECT_TRUE(WaitForQuestion(kVhfTitle)) << session_.ScreenDump();
  EXPECT_FALSE(session_.Stopped());
}

// --- Window sizes.

// The notice, and nothing else, on a window of this size.
bool ShowsOnlyNotice(const TerminalSession& s, const std::vector<std::string>& lines) {
  for (int row = 1; row <= s.Rows(); ++row) {
    const std::string wanted = row <= static_cast<int>(lines.size()) ? lines[static_cast<std::size_t>(row - 1)] : "";
    const int pad = s.Columns() - CountCodePoints(wanted);
    if (s.RowText(row) != wanted + std::string(static_cast<std::size_t>(pad), ' ')) return false;
  }
  return true;
}

struct SmallWindow {
  const char* name;
  int rows;
  int columns;
  std::vector<std::string> lines;
};

void PrintTo(const SmallWindow& w, std::ostream* os) { *os << w.rows << "x" << w.columns; }

class TooSmall : public ProgramTest, public ::testing::WithParamInterface<SmallWindow> {};

TEST_P(TooSmall, ShowsTheNoticeUntilTheWindowIsLargeEnough) {
  const SmallWindow& w = GetParam();
  StartAtMainMenu();
  const std::vector<ScreenCell> menu = ScreenCells(session_);
  session_.Resize(w.rows, w.columns);
  ASSERT_TRUE(session_.WaitUntil([&w](const TerminalSession& s) { return ShowsOnlyNotice(s, w.lines); }))
      << session_.ScreenDump();
  EXPECT_FALSE(session_.CursorVisible());
  const ScreenCell first = session_.Cell(1, 1);
  EXPECT_EQ(first.foreground, kDefaultForeground);
  EXPECT_EQ(first.background, kDefaultBackground);
  EXPECT_FALSE(first.bold || first.blink || first.reverse);

  session_.Resize(25, 80);
  EXPECT_TRUE(WaitForCells(menu)) << session_.ScreenDump();
}

INSTANTIATE_TEST_SUITE_P(Sizes, TooSmall,
                         ::testing::Values(SmallWindow{"sixty_by_twenty", 20, 60, {std::string(kSizeNotice)}},
                                           SmallWindow{"one_row_short", 24, 80, {std::string(kSizeNotice)}},
                                           SmallWindow{"one_column_short", 25, 79, {std::string(kSizeNotice)}},
                                           SmallWindow{
                                               "narrow", 10, 20, {"Powiększ okno", "terminala do 80×25", "znaków"}},
                                           SmallWindow{"tiny", 2, 8, {"Powiększ", "okno"}}),
                         [](const auto& info) { return info.param.name; });

using Resize = ProgramTest;

TEST_F(Resize, KeysTypedWhileTheNoticeShowsTakeEffect) {
  StartAtMainMenu();
  session_.Resize(20, 60);
  ASSERT_TRUE(session_.WaitForTextAt(1, 1, kSizeNotice)) << session_.ScreenDump();
  session_.Send("c");
  session_.Send("1");
  session_.Send("12");
  session_.Resize(25, 80);
  ASSERT_TRUE(session_.WaitUntil([](const TerminalSession& s) {
    return s.ShowsTextAt(3, 1, kVhfTitle) && s.ShowsTextAt(6, 64, "12 ") && s.CursorVisible() &&
           s.CursorPosition() == Position{6, 66};
  })) << session_.ScreenDump();
  EXPECT_TRUE(session_.ShowsTextAt(1, 1, std::string(40, ' ')));  // the notice is gone
  session_.Send(keys::kEnter);
  EXPECT_TRUE(session_.WaitForText(9, "Kanałowi C 12 odpowiada częstotliwość 223.25 MHz")) << session_.ScreenDump();
}

TEST_F(Resize, KeysTypedWhileTheNoticeShowsWaitUntilTheScreenShows) {
  StartAtMainMenu();
  session_.Resize(20, 60);
  ASSERT_TRUE(session_.WaitForTextAt(1, 1, kSizeNotice)) << session_.ScreenDump();
  session_.Send("x");
  EXPECT_EQ(session_.WaitExit(std::chrono::milliseconds(500)), TerminalSession::kStillRunning)
      << "the key took effect unseen";
  EXPECT_TRUE(session_.ShowsTextAt(1, 1, kSizeNotice)) << session_.ScreenDump();
  session_.Resize(25, 80);
  EXPECT_EQ(session_.WaitExit(), 0);
  EXPECT_TRUE(session_.ShowsTextAt(2, 1, "Dziękuje za używanie programu.")) << session_.ScreenDump();
  EXPECT_EQ(session_.CursorPosition(), (Position{7, 1}));
}

TEST_F(Resize, ASignalEndsTheRunWhileTheNoticeShows) {
  StartAtMainMenu();
  session_.Resize(20, 60);
  ASSERT_TRUE(session_.WaitForTextAt(1, 1, kSizeNotice)) << session_.ScreenDump();
  session_.Send("c1");
  session_.Kill(SIGTERM);
  EXPECT_EQ(session_.WaitExit(), 128 + SIGTERM);
  ExpectSettingsRestored();
  EXPECT_TRUE(session_.CursorVisible());
  EXPECT_EQ(session_.CursorPosition(), (Position{2, 1}));  // below the notice
}

TEST_F(Resize, AWindowOfUnknownSizeCountsAsLargeEnoughAfterATooSmallOne) {
  StartAtMainMenu();
  const std::vector<ScreenCell> menu = ScreenCells(session_);
  session_.Resize(20, 60);
  ASSERT_TRUE(session_.WaitForTextAt(1, 1, kSizeNotice)) << session_.ScreenDump();
  session_.ForgetWindowSize(25, 80);
  EXPECT_TRUE(WaitForCells(menu)) << session_.ScreenDump();
  session_.Send("c");
  EXPECT_TRUE(WaitForAntennaMenu()) << session_.ScreenDump();
}

TEST_F(Resize, StartingInASmallWindowShowsTheNoticeFirst) {
  session_.Resize(20, 60);
  StartProgram();
  ASSERT_TRUE(session_.WaitForTextAt(1, 1, kSizeNotice)) << session_.ScreenDump();
  session_.Resize(25, 80);
  EXPECT_TRUE(WaitForMainMenu()) << session_.ScreenDump();
}

// Every cell right of and below the 80x25 screen is blank.
testing::AssertionResult BlankOutsideTheScreen(const TerminalSession& s) {
  for (int row = 1; row <= s.Rows(); ++row) {
    for (int column = row <= 25 ? 81 : 1; column <= s.Columns(); ++column) {
      if (s.Cell(row, column).glyph != U' ') {
        return testing::AssertionFailure() << "cell " << row << "," << column << " shows " << s.Cell(row, column);
      }
    }
  }
  return testing::AssertionSuccess();
}

TEST_F(Resize, LeavesNothingBehindWhenTheWindowGrows) {
  StartAtMainMenu();
  const std::vector<ScreenCell> menu = ScreenCells(session_);
  session_.Resize(20, 60);
  ASSERT_TRUE(session_.WaitForTextAt(1, 1, kSizeNotice)) << session_.ScreenDump();
  // What a terminal's own rewrapping, or another program, may leave behind.
  WriteAsAnotherProgram("\x1b[20;1Hleft over\x1b[1;50Hleft over");
  ASSERT_TRUE(session_.WaitForTextAt(20, 1, "left over")) << session_.ScreenDump();

  session_.Resize(30, 100);
  ASSERT_TRUE(WaitForCells(menu)) << session_.ScreenDump();
  EXPECT_TRUE(BlankOutsideTheScreen(session_)) << session_.ScreenDump();

  WriteAsAnotherProgram("\x1b[28;90Hleft over\x1b[10;85Hleft over");
  ASSERT_TRUE(session_.WaitForTextAt(28, 90, "left over")) << session_.ScreenDump();
  session_.Resize(31, 100);
  ASSERT_TRUE(session_.WaitUntil([](const TerminalSession& s) { return bool(BlankOutsideTheScreen(s)); }))
      << session_.ScreenDump();
  EXPECT_TRUE(WaitForCells(menu)) << session_.ScreenDump();
}

}  // namespace
}  // namespace e2e
