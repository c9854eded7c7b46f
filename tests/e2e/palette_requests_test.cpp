/*
 * Tests the colour parser on its own, then PaletteRequests through Handle and Override. The
 * fixture gives each test a fresh palette, so overrides do not leak from one test to the next.
 * Answers are compared as whole escape sequences, terminators included.
 */
#include "palette_requests.h"

#include <gtest/gtest.h>

namespace e2e {
namespace {

TEST(ColorName, ParsesTheFormsTerminalsAccept) {
  const struct {
    const char* name;
    std::optional<Rgb> rgb;
  } cases[] = {
      {"rgb:aa/55/00", Rgb{0xaa, 0x55, 0x00}},
      {"rgb:f/0/8", Rgb{0xff, 0x00, 0x88}},  // one digit scales to full range
      {"rgb:ffff/0000/aaaa", Rgb{0xff, 0x00, 0xaa}},
      {"rgb:AA/Ff/0", Rgb{0xaa, 0xff, 0x00}},
      {"#a50", Rgb{0xa0, 0x50, 0x00}},  // '#' digits are the high bits
      {"#aa5500", Rgb{0xaa, 0x55, 0x00}},
      {"#aaa555000", Rgb{0xaa, 0x55, 0x00}},
      {"#aaaa55550000", Rgb{0xaa, 0x55, 0x00}},
      {"red", std::nullopt},
      {"rgb:1/2", std::nullopt},
      {"rgb:12345/0/0", std::nullopt},
      {"rgb:xy/0/0", std::nullopt},
      {"rgb://", std::nullopt},
      {"#12345", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ParseColorName(c.name), c.rgb);
  }
}

class PaletteRequestsTest : public ::testing::Test {
 protected:
  // The index goes into red, so an answer shows which entry was looked up: entry 2 is reported as
  // 0202/1111/2222.
  static Rgb BuiltIn(int index) { return Rgb{static_cast<std::uint8_t>(index), 0x11, 0x22}; }
  PaletteRequests palette_{&BuiltIn, Rgb{0xf0, 0xf0, 0xf0}, Rgb{0, 0, 0}};
};

TEST_F(PaletteRequestsTest, SetEntriesAreKeptAndAnswered) {
  // Setting colours owes the program no answer, hence the empty string.
  EXPECT_EQ(palette_.Handle("4;1;rgb:00/00/aa;9;#5555ff"), "");
  EXPECT_EQ(palette_.Override(1), (Rgb{0x00, 0x00, 0xaa}));
  EXPECT_EQ(palette_.Override(9), (Rgb{0x55, 0x55, 0xff}));
  EXPECT_EQ(palette_.Override(2), std::nullopt);
  // Entry 1 answers with its override and entry 2 with the built-in colour. One payload with two
  // questions gives two complete sequences, joined in the order asked.
  EXPECT_EQ(palette_.Handle("4;1;?;2;?"),
            "\x1b]4;1;rgb:0000/0000/aaaa\x1b\\\x1b]4;2;rgb:0202/1111/2222\x1b\\");
}

TEST_F(PaletteRequestsTest, ResetForgetsOneEntryOrAll) {
  palette_.Handle("4;1;#0000aa;2;#00aa00;3;#00aaaa");
  palette_.Handle("104;2");
  EXPECT_EQ(palette_.Override(2), std::nullopt);
  // Entry 1 must survive, which shows that "104;2" did not reset everything.
  EXPECT_NE(palette_.Override(1), std::nullopt);
  palette_.Handle("104");
  EXPECT_EQ(palette_.Override(1), std::nullopt);
  EXPECT_EQ(palette_.Override(3), std::nullopt);
}

TEST_F(PaletteRequestsTest, DefaultColoursAreAnswered) {
  EXPECT_EQ(palette_.Handle("10;?"), "\x1b]10;rgb:f0f0/f0f0/f0f0\x1b\\");
  EXPECT_EQ(palette_.Handle("11;?"), "\x1b]11;rgb:0000/0000/0000\x1b\\");
}

TEST_F(PaletteRequestsTest, OtherCommandsAndBadEntriesChangeNothing) {
  // These cover unknown commands, indexes just outside 0 to 255, an index that is no number, an
  // unknown colour, a missing colour and an empty payload.
  const char* payloads[] = {"0;window title", "4;256;#ffffff", "4;-1;#ffffff", "4;x;#ffffff",
                            "4;5;no-such-colour", "4;5", "", "52;c;?"};
  for (const char* payload : payloads) {
    SCOPED_TRACE(payload);
    EXPECT_EQ(palette_.Handle(payload), "");
  }
  // All entries are checked, so a write to the wrong index would be noticed too.
  for (int index = 0; index < PaletteRequests::kPaletteSize; ++index) {
    EXPECT_EQ(palette_.Override(index), std::nullopt) << index;
  }
}

}  // namespace
}  // namespace e2e
