#pragma once

// The three channel plans: which channels they accept and their vision
// carriers. Pure arithmetic on the converter's record.

#include "state.h"

namespace converter {

// The whole channels at the two ends of a plan's range; both belong to it.
struct ChannelRange {
  int first;
  int last;
  constexpr bool Contains(float n) const { return n >= static_cast<float>(first) && n <= static_cast<float>(last); }
};

inline constexpr ChannelRange kCableRange{1, 20};
inline constexpr ChannelRange kVhfRange{1, 12};
inline constexpr ChannelRange kUhfRange{21, 69};

bool IsCableChannel(float n);
bool IsVhfChannel(float n);
bool IsUhfChannel(float n);

// Channels of the 1-12 range that none of its bands covers (between 1 and 2).
bool IsInVhfGap(float n);

// Each reads its screen's channel field. The cable plan's frequency is the
// unstored sum, kept at working precision.
long double CableFrequency(ConverterState& state);
void VhfFrequency(ConverterState& state);
void UhfFrequency(ConverterState& state);

}  // namespace converter
