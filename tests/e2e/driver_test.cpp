// The end-to-end driver checked against e2e_probe, a stand-in program whose every
// step is known, so that a fault found here is the driver's.

#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>

#include <cerrno>
#include <string>
#include <system_error>
#include <vector>

#include "terminal_session.h"

namespace e2e {
namespace {

using namespace std::chrono_literals;

void StartProbe(TerminalSession& session, const std::vector<std::string>& steps, LaunchOptions options = {}) {
  options.arguments = steps;
  session.Start(E2E_PROBE, options);
}

bool Contains(const std::string& text, std::string_view part) { return text.find(part) != std::string::npos; }

TEST(DriverScreen, TextLandsInItsCellsAsUtf8Glyphs) {
  TerminalSession session;
  StartProbe(session, {"tty:\\e[3;5HKanałowi S ąęźż", "tty:\\e[5;1H中X", "key"});
  ASSERT_TRUE(session.WaitForText(5, "X")) << session.ScreenDump();

  EXPECT_EQ(session.RowText(3), std::string(4, ' ') + "Kanałowi S ąęźż" + std::string(61, ' '));
  EXPECT_EQ(session.TextAt(3, 5, 14), "Kanałowi S");
  // Positions count cells, not the bytes of the UTF-8 text.
  EXPECT_TRUE(session.ShowsTextAt(3, 5, "Kanałowi S ąęźż"));
  EXPECT_FALSE(session.ShowsTextAt(3, 4, "Kanałowi"));
  EXPECT_FALSE(session.ShowsTextAt(3, 75, "too long for the rest of the row"));
  EXPECT_EQ(session.Cell(3, 9).glyph, U'ł');
  EXPECT_EQ(session.Cell(3, 19).glyph, U'ż');
  EXPECT_EQ(session.Cell(3, 20).glyph, U' ');
  // A double-width glyph covers two cells; the right one holds no glyph of its own.
  EXPECT_EQ(session.Cell(5, 1).glyph, U'中');
  EXPECT_EQ(session.Cell(5, 2).glyph, U'\0');
  EXPECT_EQ(session.TextAt(5, 1, 3), "中X");
  EXPECT_THROW(session.Cell(26, 1), std::out_of_range);
  EXPECT_THROW(session.RowText(0), std::out_of_range);

  session.Send("q\r");
  EXPECT_EQ(session.WaitExit(), 0);
}

struct ColorCase {
  const char* what;
  const char* attributes;  // escape sequence written before the cell's glyph
  CellColor foreground;
  CellColor background;
  bool blink = false;
  bool bold = false;
  bool reverse = false;
};

const ColorCase kColorCases[] = {
    {"no colour asked for", "", kDefaultForeground, kDefaultBackground},
    {"explicit black on black is not the default", "\\e[30;40m", Pc(0), Pc(0)},
    {"explicit light grey on black", "\\e[37;40m", Pc(7), Pc(0)},
    {"ANSI red is PC red", "\\e[31m", Pc(4), kDefaultBackground},
    {"ANSI blue on yellow-brown", "\\e[34;43m", Pc(1), Pc(6)},
    {"ANSI cyan on magenta", "\\e[36;45m", Pc(3), Pc(5)},
    {"bright yellow on blue, the bar colours", "\\e[93;44m", Pc(14), Pc(1)},
    {"bright white", "\\e[97m", Pc(15), kDefaultBackground},
    {"bright green", "\\e[92m", Pc(10), kDefaultBackground},
    {"bright red", "\\e[91m", Pc(12), kDefaultBackground},
    {"dark grey", "\\e[90m", Pc(8), kDefaultBackground},
    {"256-colour index below 16", "\\e[38;5;9;48;5;4m", Pc(12), Pc(1)},
    {"256-colour cube white", "\\e[38;5;231m", Pc(15), kDefaultBackground},
    {"256-colour cube blue is no PC colour", "\\e[38;5;21m", CellColor{}, kDefaultBackground},
    {"RGB brown", "\\e[38;2;170;85;0m", Pc(6), kDefaultBackground},
    {"RGB brown from 6-bit DAC values", "\\e[38;2;168;84;0m", Pc(6), kDefaultBackground},
    {"RGB blue background", "\\e[48;2;0;0;170m", kDefaultForeground, Pc(1)},
    {"RGB that is no PC colour", "\\e[38;2;1;2;200m", CellColor{}, kDefaultBackground},
    {"blinking red", "\\e[5;31m", Pc(4), kDefaultBackground, true},
    {"bold brown stays brown", "\\e[1;33m", Pc(6), kDefaultBackground, false, true},
    {"reverse video shows as seen", "\\e[7;34;47m", Pc(7), Pc(1), false, false, true},
};

TEST(DriverScreen, ColoursReadAsPcColourNumbers) {
  std::vector<std::string> steps;
  int row = 1;
  for (const ColorCase& c : kColorCases) {
    steps.push_back("tty:\\e[" + std::to_string(row++) + ";1H" + c.attributes + "X\\e[0m");
  }
  steps.push_back("tty:\\e[25;1HDONE");
  steps.push_back("key");
  TerminalSession session;
  StartProbe(session, steps);
  ASSERT_TRUE(session.WaitForText(25, "DONE")) << session.ScreenDump();

  row = 1;
  for (const ColorCase& c : kColorCases) {
    SCOPED_TRACE(c.what);
    const ScreenCell cell = session.Cell(row++, 1);
    EXPECT_EQ(cell.glyph, U'X');
    EXPECT_EQ(cell.foreground, c.foreground);
    EXPECT_EQ(cell.background, c.background);
    EXPECT_EQ(cell.blink, c.blink);
    EXPECT_EQ(cell.bold, c.bold);
    EXPECT_EQ(cell.reverse, c.reverse);
  }
  session.Send("q\r");
  EXPECT_EQ(session.WaitExit(), 0);
}

TEST(DriverScreen, CursorPositionVisibilityAndShape) {
  TerminalSession session;
  EXPECT_TRUE(session.CursorVisible());
  EXPECT_EQ(session.CursorShape(), CursorShape::kBlock);
  StartProbe(session, {"tty:\\e[?25l\\e[4 q\\e[7;12H", "key", "tty:\\e[?25h\\e[2 q\\e[2;3H", "key"});

  ASSERT_TRUE(session.WaitUntil([](const TerminalSession& s) {
    return !s.CursorVisible() && s.CursorPosition() == Position{7, 12};
  })) << session.ScreenDump();
  EXPECT_EQ(session.CursorShape(), CursorShape::kUnderline);
  EXPECT_FALSE(session.CursorBlinking());

  session.Send("k\r");
  ASSERT_TRUE(session.WaitUntil([](const TerminalSession& s) {
    return s.CursorVisible() && s.CursorPosition() == Position{2, 3};
  })) << session.ScreenDump();
  EXPECT_EQ(session.CursorShape(), CursorShape::kBlock);
  session.Send("k\r");
  EXPECT_EQ(session.WaitExit(), 0);
}

TEST(DriverScreen, OutputWrittenJustBeforeTheEndIsOnTheScreen) {
  std::string burst;
  for (int i = 0; i < 300; ++i) burst += "line " + std::to_string(i) + "\\r\\n";
  TerminalSession session;
  StartProbe(session, {"tty:" + burst + "\\e[31mLAST", "exit:0"});
  ASSERT_EQ(session.WaitExit(), 0);
  EXPECT_EQ(session.TextAt(25, 1, 4), "LAST") << session.ScreenDump();
  EXPECT_EQ(session.Cell(25, 4).foreground, Pc(4));
  EXPECT_EQ(session.TextAt(24, 1, 8), "line 299");
}

TEST(DriverTerminal, QueriesAreAnsweredToTheProgram) {
  TerminalSession session;
  StartProbe(session, {"raw", "tty:\\e[4;9H", "where", "restore"});
  ASSERT_EQ(session.WaitExit(), 0);
  EXPECT_TRUE(Contains(session.RowText(4), "AT 4;9")) << session.ScreenDump();
}

TEST(DriverTerminal, BytesAreCountedAndKeptFromTheMark) {
  TerminalSession session;
  StartProbe(session, {"raw", "tty:READY", "key", "tty:abc", "key", "restore"});
  ASSERT_TRUE(session.WaitForText(1, "READY"));
  EXPECT_EQ(session.BytesReceived(), 5u);

  session.MarkOutput();
  session.Send("k");
  ASSERT_TRUE(session.WaitForText(2, "abc")) << session.ScreenDump();
  EXPECT_EQ(session.OutputSinceMark(), "KEY 6b\r\nabc");
  EXPECT_EQ(session.BytesReceived(), 5u + 11u);

  // Keys arrive byte for byte: an arrow key is the three bytes xterm sends.
  session.Send("\x1b[D");
  ASSERT_TRUE(session.WaitForText(2, "KEY 1b 5b 44")) << session.ScreenDump();
  EXPECT_EQ(session.WaitExit(), 0);
}

TEST(DriverTerminal, SettingsCompareSeesRawModeAndItsRestoration) {
  TerminalSession session;
  const termios before = session.SettingsNow();
  StartProbe(session, {"raw", "tty:RAW", "key", "restore"});
  ASSERT_TRUE(session.WaitForText(1, "RAW"));

  const std::string during = DescribeSettingsDifference(before, session.SettingsNow());
  EXPECT_TRUE(Contains(during, "-ICANON")) << during;
  EXPECT_TRUE(Contains(during, "-ECHO")) << during;
  EXPECT_TRUE(Contains(during, "-OPOST")) << during;

  session.Send("k");
  ASSERT_EQ(session.WaitExit(), 0);
  EXPECT_EQ(DescribeSettingsDifference(before, session.SettingsNow()), "");
}

TEST(DriverTerminal, SettingsLeftRawAfterTheEndAreDetected) {
  TerminalSession session;
  const termios before = session.SettingsNow();
  StartProbe(session, {"raw"});
  ASSERT_EQ(session.WaitExit(), 0);
  EXPECT_FALSE(SameSettings(before, session.SettingsNow()));
}

TEST(DriverTerminal, WindowSizeIsTheOneAskedFor) {
  TerminalSession session(24, 132);
  StartProbe(session, {"size"});
  ASSERT_EQ(session.WaitExit(), 0);
  EXPECT_TRUE(Contains(session.RowText(1), "SIZE 24x132")) << session.ScreenDump();
}

TEST(DriverTerminal, ResizeReachesTheProgramAndTheScreen) {
  TerminalSession session;
  StartProbe(session, {"size", "winch", "key"});
  ASSERT_TRUE(session.WaitForText(1, "SIZE 25x80"));

  session.Resize(30, 100);
  ASSERT_TRUE(session.WaitForText(2, "SIZE 30x100")) << session.ScreenDump();
  EXPECT_EQ(session.Rows(), 30);
  EXPECT_EQ(session.Columns(), 100);
  EXPECT_EQ(session.RowText(30).size(), 100u);
  session.Send("k\r");
  EXPECT_EQ(session.WaitExit(), 0);
}

TEST(DriverTerminal, WaitsGiveUpCleanlyAndTheSessionGoesOn) {
  TerminalSession session;
  StartProbe(session, {"tty:READY", "key"});
  ASSERT_TRUE(session.WaitForText(1, "READY"));

  EXPECT_FALSE(session.WaitUntil([](const TerminalSession&) { return false; }, 200ms));
  EXPECT_FALSE(session.WaitForText(1, "never shown", 200ms));
  EXPECT_EQ(session.WaitExit(200ms), TerminalSession::kStillRunning);
  EXPECT_FALSE(session.Exited());

  session.Send("k\r");
  EXPECT_EQ(session.WaitExit(), 0);
}

struct StreamCase {
  const char* what;
  StandardInput input;
  bool capture;
  const char* report;
};

const StreamCase kStreamCases[] = {
    {"all on the terminal", StandardInput::kTerminal, false, "FDS in=tty out=tty err=tty"},
    {"input from /dev/null", StandardInput::kDevNull, false, "FDS in=null out=tty err=tty"},
    {"input closed", StandardInput::kClosed, false, "FDS in=closed out=tty err=tty"},
    {"output and errors captured", StandardInput::kTerminal, true, "FDS in=tty out=other err=other"},
};

TEST(DriverProcess, StandardStreamsAreWhereTheTestAskedFor) {
  for (const StreamCase& c : kStreamCases) {
    SCOPED_TRACE(c.what);
    TerminalSession session;
    LaunchOptions options;
    options.input = c.input;
    options.capture_stdout = c.capture;
    options.capture_stderr = c.capture;
    StartProbe(session, {"fds"}, options);
    ASSERT_EQ(session.WaitExit(), 0);
    EXPECT_TRUE(Contains(session.RowText(1), c.report)) << session.ScreenDump();
  }
}

TEST(DriverProcess, CapturedStreamsStayOffTheScreen) {
  TerminalSession session;
  LaunchOptions options;
  options.capture_stdout = true;
  options.capture_stderr = true;
  StartProbe(session, {"out:hello\\n", "err:oops", "tty:SHOWN"}, options);
  ASSERT_EQ(session.WaitExit(), 0);
  EXPECT_EQ(session.CapturedStdout(), "hello\n");
  EXPECT_EQ(session.CapturedStderr(), "oops");
  EXPECT_EQ(session.TextAt(1, 1, 5), "SHOWN");
  EXPECT_EQ(session.TextAt(1, 6, 80), std::string(75, ' '));
}

TEST(DriverProcess, RunsAsTheForegroundJobWithTheGivenEnvironment) {
  // The test's own locale must not override what the session sets.
  ASSERT_EQ(setenv("LC_ALL", "POSIX", 1), 0);
  TerminalSession session;
  LaunchOptions options;
  options.environment.push_back("E2E_EXTRA=1");
  StartProbe(session, {"job", "env:TERM", "env:LANG", "env:E2E_EXTRA", "env:LC_ALL"}, options);
  const int status = session.WaitExit();
  unsetenv("LC_ALL");
  ASSERT_EQ(status, 0);
  EXPECT_TRUE(Contains(session.RowText(1), "JOB ctty=yes foreground=yes")) << session.ScreenDump();
  EXPECT_TRUE(Contains(session.RowText(2), "TERM=xterm-256color"));
  EXPECT_TRUE(Contains(session.RowText(3), "LANG=C.UTF-8"));
  EXPECT_TRUE(Contains(session.RowText(4), "E2E_EXTRA=1"));
  EXPECT_TRUE(Contains(session.RowText(5), "LC_ALL unset"));
}

TEST(DriverProcess, ExitStatusIsReported) {
  const struct {
    std::vector<std::string> steps;
    int status;
  } cases[] = {{{}, 0}, {{"exit:0"}, 0}, {{"exit:3"}, 3}, {{"exit:42"}, 42}};
  for (const auto& c : cases) {
    TerminalSession session;
    StartProbe(session, c.steps);
    EXPECT_EQ(session.WaitExit(), c.status);
    EXPECT_TRUE(session.Exited());
  }
}

TEST(DriverProcess, DeathBySignalReadsAs128PlusTheSignal) {
  TerminalSession session;
  StartProbe(session, {"tty:READY", "key"});
  ASSERT_TRUE(session.WaitForText(1, "READY"));
  session.Kill(SIGTERM);
  EXPECT_EQ(session.WaitExit(), 128 + SIGTERM);
  session.Kill(SIGTERM);  // after the end: nothing to signal, and no error
}

TEST(DriverProcess, SuspendStopsAndContinueResumes) {
  TerminalSession session;
  StartProbe(session, {"raw", "tty:READY", "key", "restore"});
  ASSERT_TRUE(session.WaitForText(1, "READY"));

  session.Suspend();
  ASSERT_TRUE(session.WaitStopped());
  ASSERT_TRUE(session.Continue());
  EXPECT_FALSE(session.Stopped());
  session.Send("k");
  ASSERT_TRUE(session.WaitForText(1, "KEY 6b")) << session.ScreenDump();
  EXPECT_EQ(session.WaitExit(), 0);
}

TEST(DriverProcess, HangUpEndsTheProgramsInput) {
  TerminalSession session;
  StartProbe(session, {"tty:READY", "key"});
  ASSERT_TRUE(session.WaitForText(1, "READY"));
  session.HangUp();
  EXPECT_EQ(session.WaitExit(), 3);
  EXPECT_EQ(session.TextAt(1, 1, 5), "READY");
  EXPECT_THROW(session.SettingsNow(), std::logic_error);
}

TEST(DriverProcess, DestroyingTheSessionEndsTheProgram) {
  pid_t pid = -1;
  {
    TerminalSession session;
    StartProbe(session, {"tty:READY", "key"});
    ASSERT_TRUE(session.WaitForText(1, "READY"));
    pid = session.Pid();
    session.Suspend();  // even a stopped program
    ASSERT_TRUE(session.WaitStopped());
  }
  errno = 0;
  EXPECT_EQ(kill(pid, 0), -1);
  EXPECT_EQ(errno, ESRCH);
}

TEST(DriverProcess, AProgramThatCannotRunIsReportedAtStart) {
  TerminalSession session;
  EXPECT_THROW(session.Start("/nonexistent/e2e-program"), std::system_error);
}

}  // namespace
}  // namespace e2e
