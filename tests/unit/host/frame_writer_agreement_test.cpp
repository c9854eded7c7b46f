// The frame writer against the one it replaced (tests/oracle/frame), which
// built every candidate cursor move as a string: over many frames of edits
// like the program's, on every kind of terminal, both must send the very
// same bytes.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>

#include "cp852.h"
#include "frame_writer.h"
#include "frame_writer_oracle.h"
#include "pen.h"
#include "pen_oracle.h"

namespace console {
namespace {

struct Kind {
  const char* name;
  ColourForm colours;
  Erasure erasure;
  const char* codeset;  // nullptr: UTF-8
};

void PrintTo(const Kind& kind, std::ostream* os) { *os << kind.name; }

TerminalProfile ProfileOf(const Kind& kind) {
  TerminalProfile profile;
  if (kind.codeset == nullptr) {
    profile.characters = CharacterSet::Utf8();
  } else if (std::string(kind.codeset) == "ASCII") {
    profile.characters = CharacterSet::Ascii();
  } else {
    profile.characters = *CharacterSet::Named(kind.codeset);
  }
  profile.colours = kind.colours;
  profile.erasure = kind.erasure;
  return profile;
}

class FrameWriterAgreement : public testing::TestWithParam<Kind> {};

// Edits chosen to reach every move the writer weighs: texts near the last
// one (redrawing a few cells against a forward step), far away, at column
// 80 and column 1, runs of blanks of every length over changed and
// unchanged cells, colours the pen has or has not, the line editor's echo.
TEST_P(FrameWriterAgreement, SendsTheSameBytesAsTheWriterItReplaced) {
  std::mt19937 random(2024);
  auto pick = [&random](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
  const std::string alphabet =
      std::string("abcXYZ 0123.,!") + std::string(CP852_TEXT("ąęłóśźżćńŁŻ░▒█─")) + '\x01' + '\x7f' + '\0';
  const TerminalProfile profile = ProfileOf(GetParam());
  FrameWriter writer(profile);
  oracle::FrameWriterOracle old_writer(profile);
  Screen screen;
  auto text = [&](int length) {
    std::string t;
    for (int n = 0; n < length; ++n)
      t.push_back(alphabet[static_cast<std::size_t>(pick(0, static_cast<int>(alphabet.size()) - 1))]);
    return t;
  };
  for (int frame = 0; frame < 4000; ++frame) {
    for (int e = pick(0, 5); e > 0; --e) {
      const Position at = screen.OutputPosition();
      switch (pick(0, 12)) {
        case 0:
          screen.SetAttribute(static_cast<TextAttribute>(pick(0, 255)));
          if (pick(0, 5) == 0) screen.Clear();
          break;
        case 1:
          screen.SetOutputPosition({pick(1, Screen::kRows), pick(1, Screen::kColumns)});
          screen.WriteChars(text(pick(1, 30)));
          break;
        case 2:  // a few cells on from the last text, on its row or one near it
          screen.SetOutputPosition({std::clamp(at.row + pick(-2, 2), 1, Screen::kRows),
                                    std::clamp(at.column + pick(-10, 10), 1, Screen::kColumns)});
          screen.WriteChars(text(pick(1, 4)));
          break;
        case 3:
          screen.SetOutputPosition({pick(1, Screen::kRows), pick(0, 1) == 0 ? 1 : Screen::kColumns - pick(0, 2)});
          screen.WriteChars(text(pick(1, 3)));
          break;
        case 4:
          screen.SetOutputPosition({pick(1, Screen::kRows), pick(1, Screen::kColumns)});
          screen.WriteChars(std::string(static_cast<std::size_t>(pick(1, 100)), ' '));
          break;
        case 5: screen.WriteChars(std::string(1, static_cast<char>('0' + pick(0, 9)))); break;
        case 6: screen.WriteChars("\x1d \x1d"); break;
        case 7: screen.WriteChars("\r"); break;
        case 8: screen.SetAttribute(MakeAttribute(pick(0, 15), pick(0, 7), pick(0, 5) == 0)); break;
        case 9: screen.SetAttribute(MakeAttribute(pick(0, 1) == 0 ? 7 : 15, pick(0, 1))); break;
        case 10:
          if (pick(0, 40) == 0) {
            writer.Invalidate();
            old_writer.Invalidate();
          }
          break;
        case 11:
          if (pick(0, 60) == 0) {
            const int rows = pick(1, 30);
            const int columns = pick(1, 100);
            ASSERT_EQ(writer.PresentNotice(rows, columns), old_writer.PresentNotice(rows, columns))
                << "frame " << frame;
          }
          break;
        default:
          if (pick(0, 30) == 0) {
            const auto at_end =
                pick(0, 1) == 0 ? FrameWriter::LeaveAt::kOutputPosition : FrameWriter::LeaveAt::kFreshRow;
            const auto old_at_end = at_end == FrameWriter::LeaveAt::kOutputPosition
                                        ? oracle::FrameWriterOracle::LeaveAt::kOutputPosition
                                        : oracle::FrameWriterOracle::LeaveAt::kFreshRow;
            ASSERT_EQ(writer.LeaveBytes(at_end), old_writer.LeaveBytes(old_at_end)) << "frame " << frame;
            ASSERT_EQ(writer.Leave(at_end), old_writer.Leave(old_at_end)) << "frame " << frame;
          }
      }
    }
    const CursorState cursor{pick(0, 2) != 0, screen.OutputPosition()};
    ASSERT_EQ(testing::PrintToString(writer.Present(screen, cursor)),
              testing::PrintToString(old_writer.Present(screen, cursor)))
        << "frame " << frame;
  }
  EXPECT_EQ(writer.Leave(), old_writer.Leave());
}

INSTANTIATE_TEST_SUITE_P(
    Terminals, FrameWriterAgreement,
    testing::Values(Kind{"sixteen", ColourForm::kSixteen, Erasure::kCurrentBackground, nullptr},
                    Kind{"true_colour", ColourForm::kTrueColour, Erasure::kCurrentBackground, nullptr},
                    Kind{"linux_console", ColourForm::kLinuxConsole, Erasure::kCurrentBackground, nullptr},
                    Kind{"sixteen_erasing_to_default", ColourForm::kSixteen, Erasure::kDefaultBackground, nullptr},
                    Kind{"true_colour_erasing_to_default", ColourForm::kTrueColour, Erasure::kDefaultBackground,
                         nullptr},
                    Kind{"latin2", ColourForm::kSixteen, Erasure::kCurrentBackground, "ISO-8859-2"},
                    Kind{"shift_jis", ColourForm::kTrueColour, Erasure::kCurrentBackground, "SJIS"},
                    Kind{"ascii_linux_console", ColourForm::kLinuxConsole, Erasure::kCurrentBackground, "ASCII"}),
    [](const testing::TestParamInfo<Kind>& info) { return std::string(info.param.name); });

// Every pen change and reset, in every colour form, as the pen of the
// replaced writer made them.
TEST(PenAgreement, EveryChangeAndResetAsBefore) {
  for (const ColourForm form : {ColourForm::kSixteen, ColourForm::kTrueColour, ColourForm::kLinuxConsole}) {
    for (int from = 0; from < 256; ++from) {
      const auto pen = static_cast<TextAttribute>(from);
      ASSERT_EQ(ResetPen(pen, form), oracle::OracleResetPen(pen, form)) << from;
      for (int to = 0; to < 256; ++to) {
        for (const bool blank : {false, true}) {
          std::string bytes = "x";
          std::string old_bytes = "x";
          const TextAttribute after = ChangePen(bytes, pen, static_cast<TextAttribute>(to), blank, form);
          const TextAttribute old_after =
              oracle::OracleChangePen(old_bytes, pen, static_cast<TextAttribute>(to), blank, form);
          ASSERT_EQ(bytes, old_bytes) << from << " to " << to << (blank ? " blank" : "");
          ASSERT_EQ(after, old_after) << from << " to " << to << (blank ? " blank" : "");
        }
      }
    }
  }
}

}  // namespace
}  // namespace console
