#pragma once

// The main menu as a list of coloured stretches of text: what the reference
// program draws and what the benchmark waits for on both programs' screens.

#include <array>
#include <string_view>

#include "screen_texts.h"

namespace bench {

// PC text colours as they show: a bar's background of 9 shows as 1, blue.
namespace pc {
inline constexpr int kBlack = 0;
inline constexpr int kBlue = 1;
inline constexpr int kLightGrey = 7;
inline constexpr int kLightGreen = 10;
inline constexpr int kLightRed = 12;
inline constexpr int kYellow = 14;
inline constexpr int kWhite = 15;
}  // namespace pc

// Text from (row, column) on, every cell of it in one pair of colours.
struct TextRun {
  int row;
  int column;
  int foreground;
  int background;
  std::string_view text;
};

inline constexpr int kEntryKeyColumn = 10;
inline constexpr int kEntryTextColumn = 11;

inline constexpr std::array kMainMenuRuns = {
    TextRun{3, 1, pc::kYellow, pc::kBlue, texts::kMainTitle},
    TextRun{6, 1, pc::kLightGrey, pc::kBlack, texts::kEntryOpen},
    TextRun{6, kEntryKeyColumn, pc::kWhite, pc::kBlack, "s"},
    TextRun{6, kEntryTextColumn, pc::kLightGrey, pc::kBlack, texts::kCableEntry},
    TextRun{8, 1, pc::kLightGrey, pc::kBlack, texts::kEntryOpen},
    TextRun{8, kEntryKeyColumn, pc::kWhite, pc::kBlack, "c"},
    TextRun{8, kEntryTextColumn, pc::kLightGrey, pc::kBlack, texts::kAntennaEntry},
    TextRun{10, 1, pc::kLightGrey, pc::kBlack, texts::kEntryOpen},
    TextRun{10, kEntryKeyColumn, pc::kWhite, pc::kBlack, "x"},
    TextRun{10, kEntryTextColumn, pc::kLightGrey, pc::kBlack, texts::kExitEntry},
    TextRun{18, 1, pc::kLightGrey, pc::kBlack, texts::kChoicePrompt},
    TextRun{23, 1, pc::kYellow, pc::kBlue, texts::kMakerNoticeWithAddress},
};

}  // namespace bench
