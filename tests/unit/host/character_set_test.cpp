#include "character_set.h"

#include <gtest/gtest.h>
#include <iconv.h>

#include <string>
#include <vector>

#include "cp852.h"

namespace console {
namespace {

// The program's code page table against the C library's own, byte by byte.
TEST(CodePage852, AgreesWithTheCLibrary) {
  iconv_t cd = iconv_open("UTF-32LE", "CP852");
  ASSERT_NE(cd, reinterpret_cast<iconv_t>(-1)) << "the C library has no CP852";
  for (int byte = 128; byte < 256; ++byte) {
    char in = static_cast<char>(byte);
    unsigned char out[4] = {};
    char* in_at = &in;
    std::size_t in_left = 1;
    char* out_at = reinterpret_cast<char*>(out);
    std::size_t out_left = sizeof out;
    ASSERT_NE(iconv(cd, &in_at, &in_left, &out_at, &out_left), static_cast<std::size_t>(-1)) << "byte " << byte;
    ASSERT_EQ(out_left, 0u) << "byte " << byte;
    const char32_t code_point = out[0] | (out[1] << 8) | (out[2] << 16) | (char32_t{out[3]} << 24);
    EXPECT_EQ(code_point, cp852::kUpperHalf[static_cast<std::size_t>(byte - 128)]) << "byte " << std::hex << byte;
  }
  iconv_close(cd);
}

struct Shown {
  const char* name;
  std::uint8_t cell_byte;
  std::string bytes;
};

struct SetCase {
  const char* codeset;
  std::vector<Shown> shown;
};

void PrintTo(const SetCase& c, std::ostream* os) { *os << c.codeset; }

class EightBitSet : public testing::TestWithParam<SetCase> {};

TEST_P(EightBitSet, ShowsEachGlyphInTheSetOrAsItsFallback) {
  const auto set = CharacterSet::Named(GetParam().codeset);
  ASSERT_TRUE(set.has_value());
  EXPECT_FALSE(set->IsUtf8());
  for (const Shown& s : GetParam().shown) EXPECT_EQ(set->Glyph(s.cell_byte), s.bytes) << s.name;
}

const std::vector<Shown> kIso88592 = {
    {"l_stroke", 0x88, "\xb3"}, {"a_ogonek", 0xA5, "\xb1"},   {"s_acute", 0x98, "\xb6"},
    {"capital_z_dot", 0xBD, "\xaf"}, {"o_acute", 0xA2, "\xf3"}, {"u_umlaut", 0x81, "\xfc"},
    {"multiplication", 0x9E, "\xd7"}, {"ascii", 'A', "A"}, {"blank", 0, " "},
    {"horizontal_line", 0xC4, "-"}, {"vertical_line", 0xB3, "|"}, {"corner", 0xC9, "+"},
    {"double_line", 0xCD, "="}, {"shade", 0xB1, "#"}, {"full_block", 0xDB, "#"},
    {"smiley", 1, "?"}, {"right_arrow", 26, ">"}, {"left_guillemet", 0xAE, "<"},
    {"section_in_the_set", 21, "\xa7"}, {"house", 127, "^"},
};

const std::vector<Shown> kCp1250 = {
    {"l_stroke", 0x88, "\xb3"}, {"s_acute", 0x98, "\x9c"}, {"z_acute", 0xAB, "\x9f"},
    {"capital_s_acute", 0x97, "\x8c"}, {"left_guillemet", 0xAE, "\xab"}, {"corner", 0xDA, "+"},
};

// The code page itself: every upper byte shows as itself; the PC's pictures
// for control codes are no characters of it.
std::vector<Shown> Cp852Cases() {
  std::vector<Shown> shown;
  for (int byte = 128; byte < 256; ++byte) {
    shown.push_back({"upper_half", static_cast<std::uint8_t>(byte), std::string(1, static_cast<char>(byte))});
  }
  shown.push_back({"smiley", 1, "?"});
  shown.push_back({"down_arrow", 25, "v"});
  return shown;
}

INSTANTIATE_TEST_SUITE_P(Codesets, EightBitSet,
                         testing::Values(SetCase{"ISO-8859-2", kIso88592}, SetCase{"iso88592", kIso88592},
                                         SetCase{"CP1250", kCp1250}, SetCase{"CP852", Cp852Cases()}),
                         [](const auto& info) {
                           std::string name;
                           for (const char* c = info.param.codeset; *c != '\0'; ++c) {
                             if (std::isalnum(static_cast<unsigned char>(*c))) name.push_back(*c);
                           }
                           return name;
                         });

TEST(CharacterSet, NoGlyphOfAnySetIsAControlCharacter) {
  std::vector<CharacterSet> sets = {CharacterSet::Utf8(), CharacterSet::Ascii()};
  for (const char* codeset : {"ISO-8859-2", "CP1250", "CP852", "ISO-8859-1", "KOI8-R"}) {
    auto set = CharacterSet::Named(codeset);
    ASSERT_TRUE(set.has_value()) << codeset;
    sets.push_back(*set);
  }
  for (const CharacterSet& set : sets) {
    for (int byte = 0; byte < 256; ++byte) {
      const std::string_view glyph = set.Glyph(static_cast<std::uint8_t>(byte));
      ASSERT_FALSE(glyph.empty()) << "byte " << byte;
      for (char c : glyph) {
        const auto u = static_cast<unsigned char>(c);
        EXPECT_TRUE(u >= 0x20 && u != 0x7F) << "byte " << byte;
      }
    }
  }
}

TEST(CharacterSet, AsciiShowsOnlyAsciiAndReadsNoUpperByte) {
  const CharacterSet ascii = CharacterSet::Ascii();
  EXPECT_EQ(ascii.Glyph('z'), "z");
  EXPECT_EQ(ascii.Glyph(0x88), "l");  // ł
  EXPECT_EQ(ascii.Glyph(0xBD), "Z");  // Ż
  for (int byte = 0; byte < 256; ++byte) {
    EXPECT_LT(static_cast<unsigned char>(ascii.Glyph(static_cast<std::uint8_t>(byte))[0]), 0x80) << byte;
  }
  EXPECT_EQ(ascii.CellByteOfTyped(0xB3), std::nullopt);
}

struct Typed {
  const char* codeset;
  std::uint8_t typed;
  std::optional<std::uint8_t> cell_byte;
};

void PrintTo(const Typed& t, std::ostream* os) { *os << t.codeset << " byte " << int{t.typed}; }

class TypedByte : public testing::TestWithParam<Typed> {};

TEST_P(TypedByte, StandsForItsCodePageByte) {
  const auto set = CharacterSet::Named(GetParam().codeset);
  ASSERT_TRUE(set.has_value());
  EXPECT_EQ(set->CellByteOfTyped(GetParam().typed), GetParam().cell_byte);
}

INSTANTIATE_TEST_SUITE_P(
    Codesets, TypedByte,
    testing::Values(Typed{"ISO-8859-2", 0xB3, 0x88}, Typed{"ISO-8859-2", 0xA3, 0x9D}, Typed{"ISO-8859-2", 0xF3, 0xA2},
                    Typed{"ISO-8859-2", 0xA0, 0xFF}, Typed{"ISO-8859-2", 0x85, std::nullopt},  // a C1 control
                    Typed{"CP1250", 0x9C, 0x98}, Typed{"CP1250", 0x80, std::nullopt},              // the euro sign
                    Typed{"CP852", 0x88, 0x88}, Typed{"CP852", 0xDB, 0xDB}, Typed{"ISO-8859-2", 'q', 'q'}));

TEST(CharacterSet, RefusesWhatItCannotUseAsAnEightBitSet) {
  EXPECT_FALSE(CharacterSet::Named("NO-SUCH-SET").has_value());
  EXPECT_FALSE(CharacterSet::Named("UTF-16").has_value());  // ASCII would not stay ASCII
  EXPECT_FALSE(CharacterSet::Named("").has_value());
}

TEST(CharacterSet, Utf8ShowsThePcGlyphs) {
  const CharacterSet& utf8 = CharacterSet::Utf8();
  EXPECT_TRUE(utf8.IsUtf8());
  EXPECT_EQ(utf8.Glyph(0x88), "ł");
  EXPECT_EQ(utf8.Glyph(0xC9), "╔");
  EXPECT_EQ(utf8.Glyph(1), "☺");
}

}  // namespace
}  // namespace console
