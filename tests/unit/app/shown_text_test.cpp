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
                      EscapeCase{"utf8_in_an_eight_bit_set", "\xc5\x82", false, "\\xc5\\x82"}),
    [](const auto& info) { return info.param.name; });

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
