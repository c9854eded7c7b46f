#include "terminal_profile.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace console {
namespace {

// A made-up environment.
EnvironmentLookup Environment(std::map<std::string, std::string> variables) {
  return [variables = std::move(variables)](const char* name) -> const char* {
    const auto it = variables.find(name);
    return it == variables.end() ? nullptr : it->second.c_str();
  };
}

struct ColourCase {
  const char* term;
  const char* colorterm;
  ColourForm form;
};

void PrintTo(const ColourCase& c, std::ostream* os) { *os << "TERM=" << c.term << " COLORTERM=" << c.colorterm; }

class ColourFormChoice : public testing::TestWithParam<ColourCase> {};

TEST_P(ColourFormChoice, FollowsTermAndColorterm) {
  EXPECT_EQ(ColourFormFor(GetParam().term, GetParam().colorterm), GetParam().form);
}

INSTANTIATE_TEST_SUITE_P(
    Terminals, ColourFormChoice,
    testing::Values(ColourCase{"xterm-256color", "", ColourForm::kSixteen},
                    ColourCase{"xterm-256color", "truecolor", ColourForm::kTrueColour},
                    ColourCase{"xterm", "24bit", ColourForm::kTrueColour},
                    ColourCase{"screen", "yes", ColourForm::kSixteen},
                    ColourCase{"xterm", "TrueColor", ColourForm::kSixteen},
                    ColourCase{"linux", "", ColourForm::kLinuxConsole},
                    ColourCase{"linux", "truecolor", ColourForm::kLinuxConsole},
                    ColourCase{"linux-16color", "24bit", ColourForm::kLinuxConsole},
                    ColourCase{"linuxish", "", ColourForm::kSixteen},
                    ColourCase{"", "", ColourForm::kSixteen}));

struct LocaleCase {
  const char* name;
  std::map<std::string, std::string> variables;
  const char* locale;
};

void PrintTo(const LocaleCase& c, std::ostream* os) { *os << c.name; }

class LocaleChoice : public testing::TestWithParam<LocaleCase> {};

TEST_P(LocaleChoice, TakesTheFirstOfLcAllLcCtypeAndLangThatIsSet) {
  EXPECT_EQ(CharacterLocaleName(Environment(GetParam().variables)), GetParam().locale);
}

INSTANTIATE_TEST_SUITE_P(
    Variables, LocaleChoice,
    testing::Values(LocaleCase{"none", {}, "C"},
                    LocaleCase{"lang", {{"LANG", "pl_PL.ISO-8859-2"}}, "pl_PL.ISO-8859-2"},
                    LocaleCase{"lc_ctype_over_lang", {{"LANG", "C.UTF-8"}, {"LC_CTYPE", "pl_PL.CP1250"}}, "pl_PL.CP1250"},
                    LocaleCase{"lc_all_over_all", {{"LANG", "a"}, {"LC_CTYPE", "b"}, {"LC_ALL", "c"}}, "c"},
                    LocaleCase{"empty_is_not_set", {{"LANG", "pl_PL.UTF-8"}, {"LC_CTYPE", ""}, {"LC_ALL", ""}}, "pl_PL.UTF-8"},
                    LocaleCase{"other_categories_do_not_count", {{"LC_MESSAGES", "pl_PL.CP852"}}, "C"}),
    [](const auto& info) { return info.param.name; });

TEST(CodesetInName, IsThePartAfterTheDotUpToTheModifier) {
  EXPECT_EQ(CodesetInName("pl_PL.ISO-8859-2"), "ISO-8859-2");
  EXPECT_EQ(CodesetInName("pl_PL.ISO-8859-2@euro"), "ISO-8859-2");
  EXPECT_EQ(CodesetInName("sr_RS.UTF-8@latin"), "UTF-8");
  EXPECT_EQ(CodesetInName("sr_RS@latin"), "");
  EXPECT_EQ(CodesetInName("pl_PL"), "");
  EXPECT_EQ(CodesetInName("C"), "");
}

TEST(CodesetOfLocale, ReadsTheNameAndElseAsksTheCLibrary) {
  EXPECT_EQ(CodesetOfLocale("C"), "ANSI_X3.4-1968");
  EXPECT_EQ(CodesetOfLocale("C.UTF-8"), "UTF-8");
  // Whether or not this machine has the locale, its codeset is the same.
  EXPECT_EQ(CodesetOfLocale("pl_PL.ISO-8859-2"), "ISO-8859-2");
  EXPECT_EQ(CodesetOfLocale("xx_NOWHERE.CP852@mod"), "CP852");
  EXPECT_EQ(CodesetOfLocale("xx_NOWHERE"), "");
}

struct SetChoice {
  const char* codeset;
  bool utf8;
  const char* l_stroke;  // how ł is written
};

void PrintTo(const SetChoice& c, std::ostream* os) { *os << "\"" << c.codeset << "\""; }

class CharacterSetChoice : public testing::TestWithParam<SetChoice> {};

TEST_P(CharacterSetChoice, DrawsInTheCodesetOrInUtf8ForAsciiAndNone) {
  const CharacterSet set = CharacterSetFor(GetParam().codeset);
  EXPECT_EQ(set.IsUtf8(), GetParam().utf8);
  EXPECT_EQ(set.Glyph(0x88), GetParam().l_stroke);
}

INSTANTIATE_TEST_SUITE_P(Codesets, CharacterSetChoice,
                         testing::Values(SetChoice{"UTF-8", true, "ł"}, SetChoice{"utf8", true, "ł"},
                                         SetChoice{"ANSI_X3.4-1968", true, "ł"}, SetChoice{"", true, "ł"},
                                         SetChoice{"ISO-8859-2", false, "\xb3"}, SetChoice{"CP852", false, "\x88"},
                                         SetChoice{"NO-SUCH-SET", false, "l"}));

TEST(TerminalProfile, ComesFromTheEnvironmentsVariables) {
  const TerminalProfile profile =
      TerminalProfile::From(Environment({{"TERM", "linux"}, {"LANG", "C.UTF-8"}, {"LC_CTYPE", "pl_PL.ISO-8859-2"}}));
  EXPECT_EQ(profile.colours, ColourForm::kLinuxConsole);
  EXPECT_FALSE(profile.characters.IsUtf8());
  EXPECT_EQ(profile.characters.Glyph(0x88), "\xb3");

  const TerminalProfile bare = TerminalProfile::From(Environment({}));
  EXPECT_EQ(bare.colours, ColourForm::kSixteen);
  EXPECT_TRUE(bare.characters.IsUtf8());
}

}  // namespace
}  // namespace console
