#include "channel_conversion.h"
#include "colors.h"
#include "converter.h"
#include "screen_parts.h"
#include "texts.h"

namespace converter {

namespace {

// What tells the three conversion screens apart; the sequence is shared, and
// the conversion itself is the one the command line answers with.
struct ConversionScreenData {
  std::string_view title;
  Plan plan;
  std::string_view result_lead;
  ScreenId self;
};

const ConversionScreenData kCable{texts::CableTitle, Plan::kCable, texts::CableResultLead, ScreenId::CableScreen};
const ConversionScreenData kVhf{texts::VhfTitle, Plan::kVhf, texts::AntennaResultLead, ScreenId::VhfScreen};
const ConversionScreenData kUhf{texts::UhfTitle, Plan::kUhf, texts::AntennaResultLead, ScreenId::UhfScreen};

ScreenId Refuse(console::Console& console, const ConversionScreenData& screen) {
  console.NewLine();
  console.SetColor(colors::kRefusal);
  console.PrintText(texts::NoSuchChannel);
  console.NewLine();
  console.Delay(1);
  return screen.self;
}

// The number texts are placed by the same fit rule as PrintNumber's.
void PrintResult(console::Console& console, const ConversionScreenData& screen, const ConvertedChannel& converted) {
  console.NewLine();
  console.SetColor(colors::kBodyForeground);
  console.NewLine();
  console.PrintText(screen.result_lead);
  console.SetColor(colors::kHighlight);
  console.PrintText(converted.channel_text);
  console.SetColor(colors::kBodyForeground);
  console.PrintText(texts::ResultMiddle);
  console.SetColor(colors::kHighlight);
  console.PrintText(converted.frequency_text);
  console.SetColor(colors::kBodyForeground);
  console.PrintText(texts::ResultUnit);
  console.NewLine();
}

ScreenId RunConversionScreen(console::Console& console, ConverterState& state, const ConversionScreenData& screen) {
  DrawTitle(console, screen.title);
  DrawNotice(console, texts::MakerNotice);
  UseBodyColors(console);
  console.Locate(4, 1);
  console.NewLine();
  console.NewLine();
  console.PrintText(texts::ChannelPrompt);
  console.SetColor(colors::kTyped);

  const console::Real typed = console.InputNumber(texts::EmptyPrompt, {.question_mark = false, .line_end = true});
  const std::optional<ConvertedChannel> converted = ConvertChannel(screen.plan, typed, state);
  if (!converted) return Refuse(console, screen);

  PrintResult(console, screen, *converted);
  console.Locate(18, 1);
  console.PrintText(texts::PressAnyKey);
  console.NewLine();
  state.ContinueKey = console.ReadKey(1);
  return ScreenId::MainMenu;
}

}  // namespace

ScreenId CableScreen(console::Console& console, ConverterState& state) {
  return RunConversionScreen(console, state, kCable);
}
ScreenId VhfScreen(console::Console& console, ConverterState& state) {
  return RunConversionScreen(console, state, kVhf);
}
ScreenId UhfScreen(console::Console& console, ConverterState& state) {
  return RunConversionScreen(console, state, kUhf);
}

}  // namespace converter
