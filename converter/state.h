#pragma once

#include <string>

namespace converter {

// The converter's one program-wide record. Every number is single precision,
// as the frequencies and channels are stored.
struct ConverterState {
  float CableBase = 0;
  float VhfLowBase = 0;
  float VhfHighBase = 0;
  float UhfBase = 0;

  float ChannelNumber = 0;  // shared by the cable and the 21-69 screens
  float VhfChannelNumber = 0;
  float ChannelOffset = 0;  // shared by the cable and the 21-69 plans
  float VhfOffsetLow = 0;
  float VhfOffsetHigh = 0;
  float Frequency = 0;  // kept from one antenna conversion to the next

  std::string MenuChoice;
  std::string AntennaChoice;
  std::string ContinueKey;
};

// Sets the four base frequencies, once, at the start of the run.
void SetBaseFrequencies(ConverterState& state);

}  // namespace converter
