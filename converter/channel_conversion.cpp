#include "channel_conversion.h"

#include "number_text.h"
#include "single_store.h"

namespace converter {

namespace {

// What one plan stores the channel in, accepts and shows.
struct PlanSteps {
  float ConverterState::*field;
  bool (*accepts)(float n);
  console::Real (*convert)(ConverterState& state);
  ChannelRange whole_channels;
};

bool AcceptsVhfChannel(float n) { return IsVhfChannel(n) && !IsInVhfGap(n); }

console::Real ShownVhfFrequency(ConverterState& state) {
  VhfFrequency<console::Real>(state);
  return state.Frequency;
}

console::Real ShownUhfFrequency(ConverterState& state) {
  UhfFrequency<console::Real>(state);
  return state.Frequency;
}

// In the order of Plan.
const PlanSteps kPlanSteps[] = {
    {&ConverterState::ChannelNumber, IsCableChannel, CableFrequency<console::Real>, kCableRange},
    {&ConverterState::VhfChannelNumber, AcceptsVhfChannel, ShownVhfFrequency, kVhfRange},
    {&ConverterState::ChannelNumber, IsUhfChannel, ShownUhfFrequency, kUhfRange},
};

const PlanSteps& StepsOf(Plan plan) { return kPlanSteps[static_cast<int>(plan)]; }

}  // namespace

std::optional<ConvertedChannel> ConvertChannel(Plan plan, console::Real typed, ConverterState& state) {
  const PlanSteps& steps = StepsOf(plan);
  // A channel too large for single precision is just another channel that no
  // plan has: refused, not an end of the run.
  const std::optional<float> stored = console::StoredSingle(typed);
  if (!stored) return std::nullopt;
  state.*steps.field = *stored;
  if (!steps.accepts(*stored)) return std::nullopt;

  ConvertedChannel converted;
  converted.channel = *stored;
  converted.frequency = steps.convert(state);
  // Accepted channels and their frequencies are finite, so both texts exist.
  converted.channel_text = console::NumberText(console::Real(converted.channel)).value();
  converted.frequency_text = console::NumberText(converted.frequency).value();
  return converted;
}

ChannelRange WholeChannels(Plan plan) { return StepsOf(plan).whole_channels; }

}  // namespace converter
