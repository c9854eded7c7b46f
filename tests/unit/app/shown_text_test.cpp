#include "shown_text.h"

#include <gtest/gtest.h>

#include "texts.h"

namespace {

struct EscapeCase {
  const char* name;
  std::string raw;
  bool utf8;
  std::string shown;
};

class Escapes : public ::testing::TestWithParam<EscapeCase> {};

TEST_P(Escapes, LeaveNothingThatActsOnATerminal) {
  EXPECT_EQ(app::EscapedArgument(GetParam().raw, GetParam().utf8), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(
    Arguments, Escapes,
    ::testing::Values(EscapeCase{"plain", "S12 abc~", true, "S12 abc~"},
                      EscapeCase{"escape_sequence", "S1\x1b[2J", true, "S1\\x1b[2J"},
                      EscapeCase{"line_end_and_tab", "a\nb\tc\r", true, "a\\x0ab\\x09c\\x0d"},
                      EscapeCase{"delete", "\x7f", true, "\\x7f"}, EscapeCase{"backslash", "a\\x1b", true, "a\\\\x1b"},
                      EscapeCase{"polish_letters", "kana\xc5\x82 \xc5\xbc\xc3\xb3\xc5\x82w", true,
                                 "kana\xc5\x82 \xc5\xbc\xc3\xb3\xc5\x82w"},
                      EscapeCase{"four_byte_character", "\xf0\x9f\x93\xba", true, "\xf0\x9f\x93\xba"},
                      EscapeCase{"c1_control_as_utf8",
                                 "\xc2\x9b"
                                 "2J",
                                 true, "\\xc2\\x9b2J"},
                      EscapeCase{"lone_c1_byte",
                                 "\x9b"
                                 "2J",
                                 true, "\\x9b2J"},
                      EscapeCase{"cut_sequence", "\xc5", true, "\\xc5"},
                      EscapeCase{"overlong_slash", "\xc0\xaf", true, "\\xc0\\xaf"},
                      EscapeCase{"surrogate", "\xed\xa0\x80", true, "\\xed\\xa0\\x80"},
                      EscapeCase{"beyond_unicode", "\xf4\x90\x80\x80", true, "\\xf4\\x90\\x80\\x80"},
                      EscapeCase{"eight_bit_set", "ka\xb3", false, "ka\\xb3"},
                      EscapeCase{"utf8_in_an_eight_bit_set", "\xc5\x82", false, "\\xc5\\x82"},
                      // Invisible format characters, at both ends of each range: a
                      // right-to-left override would show "S21" for "S\u202e12".
                      EscapeCase{"zero_width_space", "a\xe2\x80\x8b", true, "a\\xe2\\x80\\x8b"},
                      EscapeCase{"right_to_left_mark", "\xe2\x80\x8f", true, "\\xe2\\x80\\x8f"},
                      EscapeCase{"line_separator", "\xe2\x80\xa8", true, "\\xe2\\x80\\xa8"},
                      EscapeCase{"paragraph_separator", "\xe2\x80\xa9", true, "\\xe2\\x80\\xa9"},
                      EscapeCase{"left_to_right_embedding", "\xe2\x80\xaa", true, "\\xe2\\x80\\xaa"},
                      EscapeCase{"right_to_left_override",
                                 "S\xe2\x80\xae"
                                 "12",
                                 true,
                                 "S\\xe2\\x80\\xae"
                                 "12"},
                      EscapeCase{"word_joiner", "\xe2\x81\xa0", true, "\\xe2\\x81\\xa0"},
                      EscapeCase{"pop_directional_isolate", "\xe2\x81\xa9", true, "\\xe2\\x81\\xa9"},
                      EscapeCase{"byte_order_mark", "\xef\xbb\xbf", true, "\\xef\\xbb\\xbf"},
                      EscapeCase{"soft_hyphen", "\xc2\xad", true, "\\xc2\\xad"},
                      EscapeCase{"arabic_letter_mark", "\xd8\x9c", true, "\\xd8\\x9c"},
                      EscapeCase{"language_tag", "\xf3\xa0\x80\x81", true, "\\xf3\\xa0\\x80\\x81"},
                      // Their neighbours are ordinary glyphs.
                      EscapeCase{"hyphen_after_the_marks", "\xe2\x80\x90", true, "\xe2\x80\x90"},
                      EscapeCase{"narrow_no_break_space", "\xe2\x80\xaf", true, "\xe2\x80\xaf"}),
    [](const auto& info) { return info.param.name; });

TEST(ShownText, ALongArgumentShowsItsFirstCharactersAndAnEllipsis) {
  const std::string escapes(128 * 1024, '\x1b');
  const std::string shown = app::EscapedArgument(escapes, true);
  std::string expected;
  for (std::size_t i = 0; i < app::kShownCharacters; ++i) expected += "\\x1b";
  EXPECT_EQ(shown, expected + "...");

  const std::string letters(app::kShownCharacters, 'a');
  EXPECT_EQ(app::EscapedArgument(letters, true), letters) << "exactly the shown length is shown whole";
  EXPECT_EQ(app::EscapedArgument(letters + "\xc5\x82", true), letters + "...") << "a character counts once";
  EXPECT_EQ(app::EscapedArgument("S1", true, /*longer=*/true), "S1...");
}

TEST(ShownText, CatalogueTextsComeInTheLocalesSetWithoutTheirBlanks) {
  const app::ShownText utf8(console::CharacterSet::Utf8());
  EXPECT_EQ(utf8.Catalogue(converter::texts::NoSuchChannel), "Nie ma takiego kana\xc5\x82u!");
  const auto latin2 = console::CharacterSet::Named("ISO-8859-2");
  ASSERT_TRUE(latin2.has_value());
  EXPECT_EQ(app::ShownText(*latin2).Catalogue(converter::texts::NoSuchChannel), "Nie ma takiego kana\xb3u!");
  EXPECT_EQ(app::ShownText(console::CharacterSet::Ascii()).Catalogue(converter::texts::NoSuchChannel),
            "Nie ma takiego kanalu!");
}

}  // namespace
