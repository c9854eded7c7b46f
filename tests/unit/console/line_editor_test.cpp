#include <gtest/gtest.h>

#include <string>

#include "console.h"
#include "scripted_host.h"
#include "screen_text.h"

namespace {

using console::Console;
using console::ExtendedKey;
using console::KeyCode;
using console::Position;
using testing_support::ScriptedHost;
using testing_support::TrimmedRow;

constexpr KeyCode kEnter = console::CharacterKey(13);
constexpr KeyCode kBackspace = console::CharacterKey(8);
constexpr KeyCode kEsc = console::CharacterKey(27);
constexpr KeyCode kLeft = ExtendedKey(console::key_number::kLeft);

// The channel converter's call: editing right after a 63-column question.
struct Editing {
  ScriptedHost host;
  Console console{host};

  long double Answer() {
    console.Locate(6, 1);
    console.PrintText(std::string(63, 'q'));
    return console::ToLongDouble(console.InputNumber("", {.question_mark = false, .line_end = true}));
  }
};

struct AnswerCase {
  const char* name;
  std::string typed;
  long double value;
};

class TypedAnswer : public ::testing::TestWithParam<AnswerCase> {};

TEST_P(TypedAnswer, IsEchoedAndParsed) {
  Editing e;
  e.host.Type(GetParam().typed);
  e.host.Type(kEnter);
  // The expected value as the working precision holds it, where long double is wider.
  EXPECT_EQ(e.Answer(), console::ToLongDouble(console::Real(GetParam().value)));
  EXPECT_EQ(e.console.input_line().Text(), GetParam().typed);
  EXPECT_EQ(TrimmedRow(e.console.screen(), 6), std::string(63, 'q') + GetParam().typed);
}

INSTANTIATE_TEST_SUITE_P(Cases, TypedAnswer,
                         ::testing::Values(AnswerCase{"empty", "", 0}, AnswerCase{"letters", "abc", 0},
                                           AnswerCase{"comma_ends", "5,6", 5}, AnswerCase{"trailing_text", "12abc", 12},
                                           AnswerCase{"leading_comma", ",5", 0}, AnswerCase{"blanks_around", "  7", 7},
                                           AnswerCase{"negative", "-3", -3}, AnswerCase{"radix", "&H14", 20},
                                           AnswerCase{"beyond_single", "1e40", 1e40L}),
                         [](const auto& info) { return info.param.name; });

TEST(InputNumber, EnterMovesToTheNextRowAndEchoUsesTheCurrentColours) {
  Editing e;
  e.console.SetColor(10);
  e.host.Type("5");
  e.host.Type(kEnter);
  e.Answer();
  EXPECT_EQ(e.console.screen().At(6, 64), (console::Cell{'5', 10}));
  EXPECT_EQ(e.console.screen().OutputPosition(), (Position{7, 1}));
}

TEST(InputNumber, PromptAndQuestionMarkAreWrittenWithoutFitCheck) {
  ScriptedHost host;
  host.Type(kEnter);
  Console console(host);
  console.Locate(2, 78);
  console.InputNumber("ab", {.question_mark = true, .line_end = false});
  EXPECT_EQ(console.screen().At(2, 78).character, 'a');
  EXPECT_EQ(console.screen().At(2, 79).character, 'b');
  EXPECT_EQ(console.screen().At(2, 80).character, '?');
  EXPECT_EQ(console.screen().At(3, 1).character, ' ');
  EXPECT_EQ(console.screen().OutputPosition(), (Position{3, 2}));  // no line end asked for
}

TEST(EditLine, BackspaceAndLeftArrowEraseTheLastCharacter) {
  for (KeyCode erase : {kBackspace, kLeft}) {
    Editing e;
    e.host.Type("12");
    e.host.Type(erase);
    e.host.Type("5");
    e.host.Type(kEnter);
    EXPECT_EQ(e.Answer(), 15);
    EXPECT_EQ(TrimmedRow(e.console.screen(), 6), std::string(63, 'q') + "15");
  }
}

TEST(EditLine, EraseKeysOnAnEmptyLineDoNothing) {
  Editing e;
  e.host.Type(kBackspace);
  e.host.Type(kLeft);
  e.host.Type(kEsc);
  e.host.Type(kEnter);
  EXPECT_EQ(e.Answer(), 0);
  EXPECT_EQ(TrimmedRow(e.console.screen(), 6), std::string(63, 'q'));  // the question is untouched
}

TEST(EditLine, EscErasesTheWholeLineAndTypingStartsAfresh) {
  Editing e;
  e.host.Type("123");
  e.host.Type(kEsc);
  e.host.Type("9");
  e.host.Type(kEnter);
  EXPECT_EQ(e.Answer(), 9);
  EXPECT_EQ(TrimmedRow(e.console.screen(), 6), std::string(63, 'q') + "9");
}

TEST(EditLine, KeysOtherThanTheEditingOnesChangeNothing) {
  Editing e;
  e.host.Type("4");
  for (auto number : {console::key_number::kRight, console::key_number::kDelete, console::key_number::kHome,
                      console::key_number::kF1, console::key_number::kUp}) {
    e.host.Type(ExtendedKey(number));
  }
  for (std::uint8_t code : {9, 3, 0xA5 /* a Polish letter */, 127}) e.host.Type(console::CharacterKey(code));
  e.host.Type(kEnter);
  EXPECT_EQ(e.Answer(), 4);
  EXPECT_EQ(e.console.input_line().Text(), "4");
  EXPECT_EQ(TrimmedRow(e.console.screen(), 6), std::string(63, 'q') + "4");
}

TEST(EditLine, HoldsAtMost255CharactersAndBackspaceMakesRoom) {
  Editing e;
  e.host.Type(std::string(255, '1'));
  e.host.Type("2");  // the 256th is ignored
  e.host.Type(kBackspace);
  e.host.Type("3");
  e.host.Type(kEnter);
  e.Answer();
  EXPECT_EQ(e.console.input_line().Length(), 255u);
  EXPECT_EQ(e.console.input_line().Text(), std::string(254, '1') + "3");
}

TEST(EditLine, SeventeenthCharacterWrapsAndBackspaceReturnsToColumn80) {
  Editing e;
  e.host.Type(std::string(17, '7'));
  e.host.Type(kBackspace);
  e.host.Type(kEnter);
  e.Answer();
  // The frame shown while waiting for Enter: after the erase, at row 6 column 80.
  const auto& frames = e.host.frames();
  const auto& waiting = frames.back();
  EXPECT_TRUE(waiting.cursor.visible);
  EXPECT_EQ(waiting.cursor.at, (Position{6, 80}));
  EXPECT_EQ(waiting.screen.At(6, 80).character, ' ');
  EXPECT_EQ(waiting.screen.At(6, 79).character, '7');
  // The frame before the erase had moved on to the next row.
  EXPECT_EQ(frames[frames.size() - 2].cursor.at, (Position{7, 1}));
}

TEST(EditLine, ALineEndingInColumn80LeavesAnEmptyRowAfterEnter) {
  Editing e;
  e.host.Type(std::string(17, '1'));
  e.host.Type(kEnter);
  e.Answer();
  EXPECT_EQ(e.console.screen().OutputPosition(), (Position{8, 1}));
  EXPECT_EQ(TrimmedRow(e.console.screen(), 7), "");
}

TEST(EditLine, CursorShowsWhileEditingOnlyAndFollowsTheEcho) {
  Editing e;
  e.host.Type("12");
  e.host.Type(kEnter);
  e.Answer();
  const auto& frames = e.host.frames();
  ASSERT_EQ(frames.size(), 3u);  // one wait per key
  EXPECT_EQ(frames[0].cursor.at, (Position{6, 64}));
  EXPECT_EQ(frames[2].cursor.at, (Position{6, 66}));
  for (const auto& f : frames) EXPECT_TRUE(f.cursor.visible);
  e.host.Type("k");
  e.console.ReadKey(1);
  EXPECT_FALSE(e.host.LastFrame().cursor.visible);
}

TEST(EditLine, ErasingAcrossARowBoundaryReturnsToWhereEditingBegan) {
  Editing e;
  e.host.Type(std::string(20, '2'));
  e.host.Type(kEsc);
  e.host.Type(kEnter);
  e.Answer();
  EXPECT_EQ(TrimmedRow(e.console.screen(), 6), std::string(63, 'q'));
  EXPECT_EQ(TrimmedRow(e.console.screen(), 7), "");
  EXPECT_EQ(e.console.screen().OutputPosition(), (Position{7, 1}));  // Enter from row 6, column 64
}

TEST(EditLine, TypeAheadIsUsedInOrderIncludingAQueuedEnter) {
  Editing e;
  e.host.TypeAfterTicks(2, "8\r");
  e.console.Delay(1);
  EXPECT_EQ(e.Answer(), 8);
  EXPECT_EQ(e.host.keys_left(), 0u);
}

}  // namespace
