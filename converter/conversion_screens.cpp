#include "colors.h"
#include "converter.h"
#include "plans.h"
#include "screen_parts.h"
#include "single_store.h"
#include "texts.h"

namespace converter {

namespace {

// What tells the three conversion screens apart; the sequence is shared.
struct ConversionScreenData {
  std::string_view title;
  float ConverterState::*field;
  int location;  // of the store of the typed channel, for the error line
  bool (*accepts)(float n);
  console::Real (*convert)(ConverterState& state);  // the frequency to show
  std::string_view result_lead;
  Screen self;
};

// A channel between 1 and 2 passes the 1-12 range but has no band, so it has
// no frequency of its own: refuse it rather than show a stale one.
bool AcceptsVhfChannel(float n) { return IsVhfChannel(n) && !IsInVhfGap(n); }

console::Real ShownVhfFrequency(ConverterState& state) {
  VhfFrequency(state);
  return console::Real(state.Frequency);
}

console::Real ShownUhfFrequency(ConverterState& state) {
  UhfFrequency(state);
  return console::Real(state.Frequency);
}

const ConversionScreenData kCable{texts::CableTitle,      &ConverterState::ChannelNumber,
                                  624,                    IsCableChannel,
                                  CableFrequency<>,       texts::CableResultLead,
                                  Screen::CableScreen};
const ConversionScreenData kVhf{texts::VhfTitle,          &ConverterState::VhfChannelNumber,
                                1319,                     AcceptsVhfChannel,
                                ShownVhfFrequency,        texts::AntennaResultLead,
                                Screen::VhfScreen};
const ConversionScreenData kUhf{texts::UhfTitle,          &ConverterState::ChannelNumber,
                                1929,                     IsUhfChannel,
                                ShownUhfFrequency,        texts::AntennaResultLead,
                                Screen::UhfScreen};

Screen Refuse(console::Console& console, const ConversionScreenData& screen) {
  console.NewLine();
  console.SetColor(colors::kRefusal);
  console.PrintText(texts::NoSuchChannel);
  console.NewLine();
  console.Delay(1);
  return screen.self;
}

void PrintResult(console::Console& console, const ConversionScreenData& screen, ConverterState& state) {
  const console::Real frequency = screen.convert(state);
  console.NewLine();
  console.SetColor(colors::kBodyForeground);
  console.NewLine();
  console.PrintText(screen.result_lead);
  console.SetColor(colors::kHighlight);
  console.PrintNumber(state.*screen.field);
  console.SetColor(colors::kBodyForeground);
  console.PrintText(texts::ResultMiddle);
  console.SetColor(colors::kHighlight);
  console.PrintNumber(frequency);
  console.SetColor(colors::kBodyForeground);
  console.PrintText(texts::ResultUnit);
  console.NewLine();
}

Screen RunConversionScreen(console::Console& console, ConverterState& state, const ConversionScreenData& screen) {
  DrawTitle(console, screen.title);
  DrawNotice(console, texts::MakerNotice);
  UseBodyColors(console);
  console.Locate(4, 1);
  console.NewLine();
  console.NewLine();
  console.PrintText(texts::ChannelPrompt);
  console.SetColor(colors::kTyped);

  const console::Real typed = console.InputNumber(texts::EmptyPrompt, false, true);
  // A channel too large for single precision is just another channel that no
  // plan has: refuse it instead of ending the run.
  if (!console::FitsSingle(typed)) return Refuse(console, screen);
  state.*screen.field = console.StoreSingle(typed, screen.location);
  if (!screen.accepts(state.*screen.field)) return Refuse(console, screen);

  PrintResult(console, screen, state);
  console.Locate(18, 1);
  console.PrintText(texts::PressAnyKey);
  console.NewLine();
  state.ContinueKey = console.ReadKey(1);
  return Screen::MainMenu;
}

}  // namespace

Screen CableScreen(console::Console& console, ConverterState& state) { return RunConversionScreen(console, state, kCable); }
Screen VhfScreen(console::Console& console, ConverterState& state) { return RunConversionScreen(console, state, kVhf); }
Screen UhfScreen(console::Console& console, ConverterState& state) { return RunConversionScreen(console, state, kUhf); }

}  // namespace converter
