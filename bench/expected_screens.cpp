#include "expected_screens.h"

#include <array>

namespace bench::screens {
namespace {

using texts::Cells;

constexpr int kQuestionRow = 6;
constexpr int kAnswerColumn = 64;
constexpr int kRefusalRow = 8;
constexpr int kResultRow = 9;
constexpr int kPressAnyKeyRow = 18;

Picture VhfFrame(std::string_view typed) {
  Picture picture;
  picture.Put(std::array{
      TextRun{3, 1, pc::kYellow, pc::kBlue, texts::kVhfTitle},
      TextRun{kQuestionRow, 1, pc::kLightGrey, pc::kBlack, texts::kChannelPrompt},
      TextRun{kQuestionRow, kAnswerColumn, pc::kLightGreen, pc::kBlack, typed},
      TextRun{23, 1, pc::kYellow, pc::kBlue, texts::kMakerNotice},
  });
  return picture;
}

}  // namespace

Picture MainMenu() {
  Picture picture;
  picture.Put(kMainMenuRuns);
  return picture;
}

Picture AntennaMenu() {
  Picture picture;
  picture.Put(std::array{
      TextRun{3, 1, pc::kYellow, pc::kBlue, texts::kAntennaTitle},
      TextRun{6, 1, pc::kLightGrey, pc::kBlack, texts::kEntryOpen},
      TextRun{6, kEntryKeyColumn, pc::kWhite, pc::kBlack, "1"},
      TextRun{6, kEntryTextColumn, pc::kLightGrey, pc::kBlack, texts::kVhfEntry},
      TextRun{8, 1, pc::kLightGrey, pc::kBlack, texts::kEntryOpen},
      TextRun{8, kEntryKeyColumn, pc::kWhite, pc::kBlack, "2"},
      TextRun{8, kEntryTextColumn, pc::kLightGrey, pc::kBlack, texts::kUhfEntry},
      TextRun{18, 1, pc::kLightGrey, pc::kBlack, texts::kChoicePrompt},
      TextRun{23, 1, pc::kYellow, pc::kBlue, texts::kMakerNotice},
  });
  return picture;
}

Picture VhfQuestion(std::string_view typed) {
  Picture picture = VhfFrame(typed);
  picture.ShowCursorAt({kQuestionRow, kAnswerColumn + Cells(typed)});
  return picture;
}

Picture VhfRefusal(std::string_view typed) {
  Picture picture = VhfFrame(typed);
  picture.Put(TextRun{kRefusalRow, 1, pc::kLightRed, pc::kBlack, texts::kNoSuchChannel});
  return picture;
}

Picture VhfResult(std::string_view typed, std::string_view channel_text, std::string_view frequency_text) {
  Picture picture = VhfFrame(typed);
  int column = 1;
  const auto put = [&](int foreground, std::string_view text) {
    picture.Put(TextRun{kResultRow, column, foreground, pc::kBlack, text});
    column += Cells(text);
  };
  put(pc::kLightGrey, texts::kAntennaResultLead);
  put(pc::kWhite, channel_text);
  put(pc::kLightGrey, texts::kResultMiddle);
  put(pc::kWhite, frequency_text);
  put(pc::kLightGrey, texts::kResultUnit);
  picture.Put(TextRun{kPressAnyKeyRow, 1, pc::kLightGrey, pc::kBlack, texts::kPressAnyKey});
  return picture;
}

}  // namespace bench::screens
