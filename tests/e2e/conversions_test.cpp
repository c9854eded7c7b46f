#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "program_session.h"

namespace e2e {
namespace {

using std::chrono::milliseconds;
using std::chrono::steady_clock;

constexpr std::string_view kUhfTitle = "  Przeliczanie kanałów antenowych z zakresu 21-69";
constexpr std::string_view kPressAnyKey = "  Naciśnij dowolny klawisz aby kontynuować...";

struct ConversionCase {
  const char* name;
  std::string menu_keys;
  std::string_view title;
  std::string typed;
  std::string result;
};

class Conversion : public ProgramTest, public ::testing::WithParamInterface<ConversionCase> {};

TEST_P(Conversion, ShowsTheResultRowAndReturnsToTheMainMenu) {
  const ConversionCase& c = GetParam();
  StartAtMainMenu();
  session_.Send(c.menu_keys);
  ASSERT_TRUE(WaitForQuestion(c.title)) << session_.ScreenDump();
  session_.Send(c.typed);
  session_.Send(keys::kEnter);
  ASSERT_TRUE(session_.WaitForText(18, kPressAnyKey)) << session_.ScreenDump();
  EXPECT_EQ(session_.TextAt(9, 1, CountCodePoints(c.result)), c.result);
  EXPECT_EQ(session_.Cell(6, 64).foreground, Pc(10));  // typed in light green
  EXPECT_FALSE(session_.CursorVisible());
  session_.Send(keys::kF1);  // any key, a function key too
  EXPECT_TRUE(WaitForMainMenu()) << session_.ScreenDump();
}

INSTANTIATE_TEST_SUITE_P(Screens, Conversion,
                         ::testing::Values(ConversionCase{"cable", "s", kCableTitle, "5",
                                                          "        Kanałowi S 5 odpowiada częstotliwość 133.25 MHz"},
                                           ConversionCase{"vhf", "c1", kVhfTitle, "12",
                                                          "        Kanałowi C 12 odpowiada częstotliwość 223.25 MHz"},
                                           ConversionCase{"uhf", "c2", kUhfTitle, "69",
                                                          "        Kanałowi C 69 odpowiada częstotliwość 855.25 MHz"}),
                         [](const auto& info) { return info.param.name; });

using Conversions = ProgramTest;

TEST_F(Conversions, NumbersOfTheResultRowAreWhite) {
  ASSERT_NO_FATAL_FAILURE(StartAtCableQuestion());
  session_.Send("1\r");
  ASSERT_TRUE(session_.WaitForText(18, kPressAnyKey)) << session_.ScreenDump();
  EXPECT_EQ(session_.Cell(9, 20).foreground, Pc(15));  // "1"
  EXPECT_EQ(session_.Cell(9, 46).foreground, Pc(15));  // "105.25"
  EXPECT_EQ(session_.Cell(9, 9).foreground, Pc(7));    // "K"
  EXPECT_EQ(session_.Cell(9, 53).foreground, Pc(7));   // "MHz"
}

TEST_F(Conversions, EditingKeysCorrectTheLine) {
  ASSERT_NO_FATAL_FAILURE(StartAtCableQuestion());
  session_.Send("99");
  session_.Send(keys::kBackspace);
  session_.Send(keys::kLeft);
  session_.Send("123");
  ASSERT_TRUE(session_.WaitForText(6, ": 123")) << session_.ScreenDump();
  session_.Send(keys::kEsc);
  ASSERT_TRUE(session_.WaitUntil([](const TerminalSession& s) {
    return s.TextAt(6, 64, 70) == "       " && s.CursorPosition() == Position{6, 64};
  })) << session_.ScreenDump();
  session_.Send("7\r");
  ASSERT_TRUE(session_.WaitForText(9, "Kanałowi S 7 odpowiada częstotliwość 147.25 MHz")) << session_.ScreenDump();
}

TEST_F(Conversions, FractionalChannelPutsMhzOnTheNextRow) {
  ASSERT_NO_FATAL_FAILURE(StartAtCableQuestion());
  session_.Send("1.1\r");
  ASSERT_TRUE(session_.WaitForText(18, kPressAnyKey)) << session_.ScreenDump();
  EXPECT_EQ(session_.TextAt(9, 1, 79),
            "        Kanałowi S 1.100000023841858 odpowiada częstotliwość 105.9500002861023 ");
  EXPECT_EQ(session_.TextAt(10, 1, 4), "MHz ");
}

TEST_F(Conversions, RefusalShowsTheMessageForAboutOneSecondAndAsksAgain) {
  StartAtMainMenu();
  session_.Send("c2");
  ASSERT_TRUE(WaitForQuestion(kUhfTitle));
  session_.Send("70\r");
  ASSERT_TRUE(session_.WaitForText(8, kNoSuchChannel, milliseconds(5000))) << session_.ScreenDump();
  const auto shown = steady_clock::now();
  EXPECT_EQ(session_.Cell(8, 9).foreground, Pc(12));
  ASSERT_TRUE(session_.WaitUntil([](const TerminalSession& s) { return s.TextAt(8, 1, 30) != kNoSuchChannel; }))
      << session_.ScreenDump();
  const auto paused = std::chrono::duration_cast<milliseconds>(steady_clock::now() - shown);
  // The pause lasts 933.7 to 988.7 ms; a loaded machine may add to it, never take away.
  EXPECT_GE(paused.count(), 900);
  EXPECT_LE(paused.count(), 3000);
  EXPECT_TRUE(WaitForQuestion(kUhfTitle)) << session_.ScreenDump();
  EXPECT_EQ(session_.TextAt(6, 64, 66), "   ");
}

TEST_F(Conversions, KeysTypedDuringThePauseAppearInTheNextLine) {
  ASSERT_NO_FATAL_FAILURE(StartAtCableQuestion());
  session_.Send("0\r");
  ASSERT_TRUE(session_.WaitForText(8, kNoSuchChannel)) << session_.ScreenDump();
  session_.Send("12");
  ASSERT_TRUE(session_.WaitUntil([](const TerminalSession& s) {
    return s.TextAt(6, 64, 65) == "12" && s.TextAt(8, 1, 30) != kNoSuchChannel;
  })) << session_.ScreenDump();
  session_.Send("\r");
  EXPECT_TRUE(session_.WaitForText(9, "Kanałowi S 12 odpowiada częstotliwość 238.25 MHz")) << session_.ScreenDump();
}

TEST_F(Conversions, ChannelTooLargeForSinglePrecisionIsRefusedNotFatal) {
  ASSERT_NO_FATAL_FAILURE(StartAtCableQuestion());
  session_.Send("1e40\r");
  ASSERT_TRUE(session_.WaitForText(8, kNoSuchChannel)) << session_.ScreenDump();
  EXPECT_EQ(session_.TextAt(9, 1, 5), "     ");  // no error line
  EXPECT_TRUE(WaitForQuestion(kCableTitle)) << session_.ScreenDump();
  EXPECT_EQ(session_.WaitExit(milliseconds(100)), TerminalSession::kStillRunning);
}

}  // namespace
}  // namespace e2e
