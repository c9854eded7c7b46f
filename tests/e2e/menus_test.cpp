#include <gtest/gtest.h>

#include <string>

#include "program_session.h"

namespace e2e {
namespace {

constexpr int kYellow = 14, kBlue = 1, kLightGrey = 7, kBlack = 0, kWhite = 15;

struct Expected {
  int row;
  int column;
  std::string text;
  int foreground;
  int background;
};

// Every listed run in its colours, every other cell a blank on explicit black.
void ExpectScreen(const TerminalSession& s, const std::vector<Expected>& runs) {
  std::vector<std::vector<bool>> covered(26, std::vector<bool>(81, false));
  for (const Expected& run : runs) {
    const int length = CountCodePoints(run.text);
    EXPECT_EQ(s.TextAt(run.row, run.column, run.column + length - 1), run.text) << "row " << run.row;
    for (int column = run.column; column < run.column + length; ++column) {
      const ScreenCell cell = s.Cell(run.row, column);
      // A blank's foreground cannot be seen, so only its background counts.
      if (cell.glyph != U' ') {
        EXPECT_EQ(cell.foreground, Pc(run.foreground)) << "row " << run.row << " column " << column;
      }
      EXPECT_EQ(cell.background, Pc(run.background)) << "row " << run.row << " column " << column;
      EXPECT_FALSE(cell.blink);
      covered[run.row][column] = true;
    }
  }
  for (int row = 1; row <= 25; ++row) {
    for (int column = 1; column <= 80; ++column) {
      if (covered[row][column]) continue;
      const ScreenCell cell = s.Cell(row, column);
      EXPECT_TRUE(cell.glyph == U' ' && cell.background == Pc(kBlack))
          << "row " << row << " column " << column << " is " << cell << "\n" << s.ScreenDump();
    }
  }
}

std::vector<Expected> Entry(int row, std::string key, std::string text) {
  return {{row, 1, "        (", kLightGrey, kBlack}, {row, 10, key, kWhite, kBlack}, {row, 11, text, kLightGrey, kBlack}};
}

using Menus = ProgramTest;

TEST_F(Menus, MainMenuShowsEveryCellAsDrawn) {
  StartAtMainMenu();
  std::vector<Expected> runs = {
      {3, 1, "  Tarvilon" + std::string(63, ' ') + "v1.0 ", kYellow, kBlue},
      {18, 1, "  Twój wybór ?", kLightGrey, kBlack},
      {23, 1, session_.TextAt(23, 1, 77), kYellow, kBlue},  // the notice is a build setting
  };
  for (auto part : {Entry(6, "s", ") - kanały kablowe (s1-s20)"), Entry(8, "c", ") - kanały antenowe (1-12, 21-69)"),
                    Entry(10, "x", ") - wyjście z programu")}) {
    runs.insert(runs.end(), part.begin(), part.end());
  }
  ExpectScreen(session_, runs);
  EXPECT_FALSE(session_.CursorVisible());
}

TEST_F(Menus, AntennaMenuShowsEveryCellAsDrawn) {
  StartAtMainMenu();
  session_.Send("c");
  ASSERT_TRUE(WaitForAntennaMenu()) << session_.ScreenDump();
  std::vector<Expected> runs = {
      {3, 1, "  Przeliczanie kanałów antenowych C" + std::string(38, ' ') + "v1.0 ", kYellow, kBlue},
      {18, 1, "  Twój wybór ?", kLightGrey, kBlack},
      {23, 1, session_.TextAt(23, 1, 78), kYellow, kBlue},
  };
  for (auto part : {Entry(6, "1", ") - kanały z zakresu 1-12"), Entry(8, "2", ") - kanały z zakresu 21-69")}) {
    runs.insert(runs.end(), part.begin(), part.end());
  }
  ExpectScreen(session_, runs);
}

TEST_F(Menus, UpperCaseKeysActLikeLowerCase) {
  StartAtMainMenu();
  session_.Send("C");
  ASSERT_TRUE(WaitForAntennaMenu()) << session_.ScreenDump();
  session_.Send("1");
  ASSERT_TRUE(WaitForQuestion("  Przeliczanie kanałów antenowych z zakresu 1-12")) << session_.ScreenDump();
  session_.Send("3\r\r");
  ASSERT_TRUE(WaitForMainMenu()) << session_.ScreenDump();
  session_.Send("S");
  ASSERT_TRUE(WaitForQuestion("  Przeliczanie kanałów kablowych S")) << session_.ScreenDump();
}

TEST_F(Menus, KeysTheMenusDoNotKnowRedrawThem) {
  StartAtMainMenu();
  // A lone Esc is only the Esc key once nothing follows it at once.
  session_.Send(keys::kEsc);
  session_.Pump(std::chrono::milliseconds(150));
  for (std::string_view key : {keys::kCtrlC, keys::kUp, keys::kF1, std::string_view("q")}) session_.Send(key);
  session_.Send("c");
  ASSERT_TRUE(WaitForAntennaMenu()) << session_.ScreenDump();
  for (std::string_view key : {keys::kCtrlC, keys::kLeft, keys::kF1, std::string_view("x"), keys::kEnter}) {
    session_.Send(key);
  }
  session_.Send("2");
  ASSERT_TRUE(WaitForQuestion("  Przeliczanie kanałów antenowych z zakresu 21-69")) << session_.ScreenDump();
  EXPECT_EQ(session_.WaitExit(std::chrono::milliseconds(200)), TerminalSession::kStillRunning);
}

TEST_F(Menus, LeavingShowsTheFarewellAndHandsTheTerminalBack) {
  StartAtMainMenu();
  session_.Send("x");
  EXPECT_EQ(session_.WaitExit(), 0);
  ASSERT_TRUE(session_.WaitForText(2, "Dziękuje za używanie programu.")) << session_.ScreenDump();
  std::vector<Expected> runs = {
      {2, 1, "Dziękuje za używanie programu.", kLightGrey, kBlack},
      {3, 1, "Mamy nadzieję, że był przydatny.", kLightGrey, kBlack},
      {5, 1, std::string("Zapraszam na stronę ") + TARVILON_MAKER_WEB_ADDRESS, kLightGrey, kBlack},
  };
  ExpectScreen(session_, runs);
  EXPECT_EQ(session_.TextAt(5, 1, 20), "Zapraszam na stronę ");
  EXPECT_TRUE(session_.CursorVisible());
  EXPECT_EQ(session_.CursorPosition(), (Position{7, 1}));
  ExpectSettingsRestored();
  // The screen reader follows no operating system command (palette, title):
  // the program must send none, or the real terminal would show other colours.
  EXPECT_EQ(session_.OutputSinceMark().find("\x1b]"), std::string::npos);
}

}  // namespace
}  // namespace e2e
