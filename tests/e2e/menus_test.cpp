#include <gtest/gtest.h>

#include <string>

#include "maker_texts.h"
#include "program_session.h"
#include "screen_picture.h"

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

char ColourCharacter(const CellColor& colour) {
  if (colour.is_default) return 'd';  // the terminal's own, never asked for
  if (colour.pc == CellColor::kNotPc) return '?';
  return testing_support::ColourDigit(colour.pc);
}

testing_support::ScreenPicture PictureOf(const TerminalSession& s) {
  testing_support::ScreenPicture picture(25);
  for (int row = 1; row <= 25; ++row) {
    testing_support::PictureRow& line = picture[static_cast<std::size_t>(row - 1)];
    for (int column = 1; column <= 80; ++column) {
      const ScreenCell cell = s.Cell(row, column);
      line.glyphs.push_back(s.TextAt(row, column, column));
      line.foreground += ColourCharacter(cell.foreground);
      line.background += ColourCharacter(cell.background);
      line.blink += cell.blink ? '*' : '-';
    }
  }
  return picture;
}

// Every listed run in its colours (a blank's foreground cannot be seen, so
// only its background counts), every other cell a blank on explicit black.
testing_support::ScreenPicture PictureOf(const std::vector<Expected>& runs) {
  using testing_support::kUnchecked;
  testing_support::ScreenPicture picture(
      25,
      testing_support::PictureRow{std::vector<std::string>(80, " "), std::string(80, kUnchecked),
                                  std::string(80, testing_support::ColourDigit(kBlack)), std::string(80, kUnchecked)});
  for (const Expected& run : runs) {
    testing_support::PictureRow& line = picture[static_cast<std::size_t>(run.row - 1)];
    std::size_t cell = static_cast<std::size_t>(run.column - 1);
    for (const std::string& glyph : SplitCodePoints(run.text)) {
      if (cell >= 80) {
        ADD_FAILURE() << "the run \"" << run.text << "\" on row " << run.row << " runs off the screen";
        break;
      }
      line.glyphs[cell] = glyph;
      line.foreground[cell] = glyph == " " ? kUnchecked : testing_support::ColourDigit(run.foreground);
      line.background[cell] = testing_support::ColourDigit(run.background);
      line.blink[cell] = '-';
      ++cell;
    }
  }
  return picture;
}

void ExpectScreen(const TerminalSession& s, const std::vector<Expected>& runs) {
  EXPECT_TRUE(testing_support::SameScreen(PictureOf(runs), PictureOf(s)));
}

std::vector<Expected> Entry(int row, std::string key, std::string text) {
  return {
      {row, 1, "        (", kLightGrey, kBlack}, {row, 10, key, kWhite, kBlack}, {row, 11, text, kLightGrey, kBlack}};
}

using Menus = ProgramTest;

TEST_F(Menus, MainMenuShowsEveryCellAsDrawn) {
  StartAtMainMenu();
  std::vector<Expected> runs = {
      {3, 1, "  Tarvilon" + std::string(63, ' ') + "v1.0 ", kYellow, kBlue},
      {18, 1, "  Twój wybór ?", kLightGrey, kBlack},
      {23, 1, E2E_MAKER_NOTICE_WITH_ADDRESS, kYellow, kBlue},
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
      {23, 1, E2E_MAKER_NOTICE, kYellow, kBlue},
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
      {5, 1, std::string("Zapraszam na stronę ") + E2E_MAKER_WEB_ADDRESS, kLightGrey, kBlack},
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
