#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "case_names.h"
#include "program_session.h"

namespace e2e {
namespace {

// --- Character sets. The emulator reads UTF-8 only, so for an 8-bit set the
// raw bytes the program wrote are what is checked.

// Where a byte sequence that is valid UTF-8 for a character beyond ASCII starts.
std::size_t FindUtf8Character(std::string_view bytes) {
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const auto lead = static_cast<unsigned char>(bytes[i]);
    const std::size_t continuations = lead >= 0xC2 && lead <= 0xDF   ? 1
                                      : lead >= 0xE0 && lead <= 0xEF ? 2
                                      : lead >= 0xF0 && lead <= 0xF4 ? 3
                                                                     : 0;
    if (continuations == 0 || i + continuations >= bytes.size()) continue;
    bool complete = true;
    for (std::size_t k = 1; k <= continuations; ++k) {
      complete = complete && (static_cast<unsigned char>(bytes[i + k]) & 0xC0) == 0x80;
    }
    if (complete) return i;
  }
  return std::string::npos;
}

struct CharsetCase {
  const char* name;
  std::vector<std::string> environment;
  // Words of the main menu as the program must write them.
  std::vector<std::string> words;
  bool utf8;
};

void PrintTo(const CharsetCase& c, std::ostream* os) { *os << c.name; }

class CharacterSets : public ProgramTest, public ::testing::WithParamInterface<CharsetCase> {};

TEST_P(CharacterSets, MenuIsWrittenInTheLocalesCharacterSet) {
  const CharsetCase& c = GetParam();
  LaunchOptions options;
  options.environment = c.environment;
  StartProgram(options);
  ASSERT_TRUE(session_.WaitUntil([&c](const TerminalSession& s) {
    return s.OutputSinceMark().find(c.words.back()) != std::string::npos;
  })) << session_.ScreenDump();
  const std::string& output = session_.OutputSinceMark();
  for (const std::string& word : c.words) EXPECT_NE(output.find(word), std::string::npos) << word;
  if (c.utf8) {
    EXPECT_TRUE(WaitForMainMenu()) << session_.ScreenDump();
  } else {
    const std::size_t at = FindUtf8Character(output);
    EXPECT_EQ(at, std::string::npos) << "UTF-8 at byte " << at;
  }
  session_.Send("x");
  EXPECT_EQ(session_.WaitExit(), 0);
  ExpectSettingsRestored();
}

const std::vector<std::string> kIso88592Words = {"kana\xb3y kablowe",
                                                 "wyj\xb6"
                                                 "cie z programu",
                                                 "Tw\xf3j wyb\xf3r ?"};
const std::vector<std::string> kUtf8Words = {"kana\xc5\x82y kablowe",
                                             "wyj\xc5\x9b"
                                             "cie z programu",
                                             "Tw\xc3\xb3j wyb\xc3\xb3r ?"};

INSTANTIATE_TEST_SUITE_P(
    Locales, CharacterSets,
    ::testing::Values(
        CharsetCase{"iso_8859_2", {"TERM=xterm", "LANG=pl_PL.ISO-8859-2"}, kIso88592Words, false},
        CharsetCase{"iso_8859_2_with_modifier", {"TERM=xterm", "LANG=pl_PL.ISO-8859-2@test"}, kIso88592Words, false},
        CharsetCase{"glibc_style_name", {"TERM=xterm", "LANG=pl_PL.iso88592"}, kIso88592Words, false},
        CharsetCase{"lc_all_first",
                    {"TERM=xterm", "LC_ALL=pl_PL.ISO-8859-2", "LC_CTYPE=C.UTF-8", "LANG=C.UTF-8"},
                    kIso88592Words,
                    false},
        CharsetCase{
            "lc_ctype_before_lang", {"TERM=xterm", "LC_CTYPE=pl_PL.ISO-8859-2", "LANG=C.UTF-8"}, kIso88592Words, false},
        CharsetCase{
            "empty_lc_all_does_not_count", {"TERM=xterm", "LC_ALL=", "LANG=pl_PL.ISO-8859-2"}, kIso88592Words, false},
        CharsetCase{"cp1250",
                    {"TERM=xterm", "LANG=pl_PL.CP1250"},
                    {"kana\xb3y kablowe",
                     "wyj\x9c"
                     "cie z programu",
                     "Tw\xf3j wyb\xf3r ?"},
                    false},
        CharsetCase{"cp852",
                    {"TERM=xterm", "LANG=pl_PL.CP852"},
                    {"kana\x88y kablowe",
                     "wyj\x98"
                     "cie z programu",
                     "Tw\xa2j wyb\xa2r ?"},
                    false},
        CharsetCase{
            "lc_all_utf8_over_lang", {"TERM=xterm", "LC_ALL=C.UTF-8", "LANG=pl_PL.ISO-8859-2"}, kUtf8Words, true},
        CharsetCase{"c_locale_shows_utf8", {"TERM=xterm", "LANG=C"}, kUtf8Words, true},
        CharsetCase{"posix_locale_shows_utf8", {"TERM=xterm", "LC_ALL=POSIX"}, kUtf8Words, true},
        CharsetCase{"no_locale_shows_utf8", {"TERM=xterm"}, kUtf8Words, true}),
    [](const auto& info) { return info.param.name; });

// --- Colours.

// The parameter lists of every SGR sequence in the output.
std::vector<std::vector<int>> Renditions(std::string_view output) {
  std::vector<std::vector<int>> renditions;
  for (std::size_t at = output.find("\x1b["); at != std::string_view::npos; at = output.find("\x1b[", at + 2)) {
    std::size_t end = at + 2;
    while (end < output.size() && ((output[end] >= '0' && output[end] <= '9') || output[end] == ';')) ++end;
    if (end >= output.size() || output[end] != 'm') continue;
    std::vector<int> parameters{0};
    for (std::size_t i = at + 2; i < end; ++i) {
      if (output[i] == ';') {
        parameters.push_back(0);
      } else {
        parameters.back() = parameters.back() * 10 + (output[i] - '0');
      }
    }
    renditions.push_back(parameters);
  }
  return renditions;
}

// What an SGR list may hold in each colour form; a failure names the list.
testing::AssertionResult OnlyTrueColour(const std::vector<int>& p) {
  for (std::size_t i = 0; i < p.size(); ++i) {
    if (p[i] == 38 || p[i] == 48) {
      if (i + 4 >= p.size() || p[i + 1] != 2) return testing::AssertionFailure() << "not a direct colour";
      i += 4;
    } else if ((p[i] >= 30 && p[i] <= 47) || (p[i] >= 90 && p[i] <= 107)) {
      return testing::AssertionFailure() << "palette colour " << p[i];
    }
  }
  return testing::AssertionSuccess();
}

testing::AssertionResult OnlyLinuxConsoleForms(const std::vector<int>& p) {
  for (int value : p) {
    const bool known = value == 0 || value == 1 || value == 22 || value == 5 || value == 25 ||
                       (value >= 30 && value <= 37) || (value >= 40 && value <= 47);
    if (!known) return testing::AssertionFailure() << "rendition " << value << " is none of the console's";
  }
  return testing::AssertionSuccess();
}

std::string Describe(const std::vector<int>& p) {
  std::string text;
  for (int value : p) {
    if (!text.empty()) text += ';';
    text += std::to_string(value);
  }
  return text;
}

LaunchOptions WithEnvironment(std::vector<std::string> environment) {
  LaunchOptions options;
  options.environment = std::move(environment);
  return options;
}

class TrueColour : public ProgramTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(TrueColour, DrawsThePcColoursAsTheirRgbValues) {
  StartAtMainMenu(WithEnvironment({"TERM=xterm-256color", "LANG=C.UTF-8", std::string("COLORTERM=") + GetParam()}));
  for (int column = 1; column <= 78; ++column) {  // the title bar
    const ScreenCell cell = session_.Cell(3, column);
    if (cell.glyph != U' ') {
      EXPECT_EQ(cell.foreground, Pc(14)) << "column " << column;
    }
    EXPECT_EQ(cell.background, Pc(1)) << "column " << column;
  }
  EXPECT_EQ(session_.Cell(18, 3).foreground, Pc(7));
  EXPECT_EQ(session_.Cell(18, 3).background, Pc(0));
  EXPECT_EQ(session_.Cell(6, 10).foreground, Pc(15));
  const std::string& output = session_.OutputSinceMark();
  EXPECT_NE(output.find("38;2;255;255;85"), std::string::npos);
  EXPECT_NE(output.find("48;2;0;0;170"), std::string::npos);
  for (const std::vector<int>& rendition : Renditions(output))
    EXPECT_TRUE(OnlyTrueColour(rendition)) << Describe(rendition);
}

INSTANTIATE_TEST_SUITE_P(Colorterm, TrueColour, ::testing::Values("truecolor", "24bit"), case_names::Printed{});

using Colours = ProgramTest;

TEST_F(Colours, OtherTerminalsGetTheSixteenPaletteColours) {
  StartAtMainMenu(WithEnvironment({"TERM=xterm-256color", "LANG=C.UTF-8", "COLORTERM=yes"}));
  const std::string& output = session_.OutputSinceMark();
  EXPECT_EQ(output.find("38;2"), std::string::npos);
  bool yellow = false;
  for (const std::vector<int>& rendition : Renditions(output)) {
    for (int value : rendition) yellow = yellow || value == 93;
  }
  EXPECT_TRUE(yellow);
  EXPECT_EQ(session_.Cell(3, 3).foreground, Pc(14));
}

TEST_F(Colours, TheLinuxConsoleGetsOnlyItsOwnFormsEvenWithColorterm) {
  StartProgram(WithEnvironment({"TERM=linux", "COLORTERM=truecolor", "LANG=C.UTF-8"}));
  // Bold shows as bold, not bright, in the emulator: bright colours read as
  // their dark base colour in bold.
  ASSERT_TRUE(session_.WaitUntil([](const TerminalSession& s) {
    return s.TextAt(18, 1, 14) == "  Twój wybór ?" && s.Cell(23, 77).background == Pc(1);
  })) << session_.ScreenDump();
  const ScreenCell title = session_.Cell(3, 3);  // yellow on blue
  EXPECT_EQ(title.foreground, Pc(6));
  EXPECT_TRUE(title.bold);
  EXPECT_EQ(title.background, Pc(1));
  const ScreenCell key = session_.Cell(6, 10);  // white
  EXPECT_EQ(key.foreground, Pc(7));
  EXPECT_TRUE(key.bold);
  const ScreenCell text = session_.Cell(6, 11);  // light grey, right after the white key
  EXPECT_EQ(text.foreground, Pc(7));
  EXPECT_FALSE(text.bold);
  EXPECT_EQ(session_.Cell(18, 3).foreground, Pc(7));
  EXPECT_FALSE(session_.Cell(18, 3).bold);

  session_.Send("s");
  ASSERT_TRUE(WaitForQuestion("  Przeliczanie kanałów kablowych S")) << session_.ScreenDump();
  session_.Send("5");
  ASSERT_TRUE(session_.WaitForTextAt(6, 64, "5")) << session_.ScreenDump();
  EXPECT_EQ(session_.Cell(6, 64).foreground, Pc(2));  // light green
  EXPECT_TRUE(session_.Cell(6, 64).bold);

  const std::string& output = session_.OutputSinceMark();
  for (std::size_t at = output.find("\x1b[9"); at != std::string::npos; at = output.find("\x1b[9", at + 1)) {
    // A row or column number may start with 9 too, but none has two digits.
    EXPECT_FALSE(at + 3 < output.size() && output[at + 3] >= '0' && output[at + 3] <= '7') << "bright colour code";
  }
  for (const std::vector<int>& rendition : Renditions(output)) {
    EXPECT_TRUE(OnlyLinuxConsoleForms(rendition)) << Describe(rendition);
  }
}

}  // namespace
}  // namespace e2e
