#include "plans.h"

namespace converter {

namespace {

// Single-precision inputs make every expression below exact at working
// precision, so one conversion to float is the one rounding of each store.
using Real = long double;

constexpr Real kCableStep = 7;
constexpr Real kCableJump = 56;
constexpr Real kCableBandEdge = 10;
constexpr float kChannel1 = 49.75f;
constexpr float kChannel2 = 59.25f;
constexpr Real kAntennaStep = 8;
constexpr Real kLowBandOrigin = 2;
constexpr Real kHighBandOrigin = 5;
constexpr Real kUhfOrigin = 20;
constexpr Real kLowBandEnd = 6;

}  // namespace

void SetBaseFrequencies(ConverterState& state) {
  state.CableBase = 98.25f;
  state.VhfLowBase = 69.25f;
  state.VhfHighBase = 167.25f;
  state.UhfBase = 463.25f;
}

bool IsCableChannel(float n) { return kCableRange.Contains(n); }
bool IsVhfChannel(float n) { return kVhfRange.Contains(n); }
bool IsUhfChannel(float n) { return kUhfRange.Contains(n); }
bool IsInVhfGap(float n) { return n > 1 && n < 2; }

long double CableFrequency(ConverterState& state) {
  const Real n = state.ChannelNumber;
  state.ChannelOffset = static_cast<float>(kCableStep * n);
  if (n > kCableBandEdge) state.ChannelOffset = static_cast<float>(kCableStep * n + kCableJump);
  return static_cast<Real>(state.ChannelOffset) + state.CableBase;
}

void VhfFrequency(ConverterState& state) {
  const Real n = state.VhfChannelNumber;
  state.VhfOffsetLow = static_cast<float>(kAntennaStep * (n - kLowBandOrigin));
  state.VhfOffsetHigh = static_cast<float>(kAntennaStep * (n - kHighBandOrigin));
  // Independent tests in this order: for 5 < n < 6 the upper band's formula wins.
  if (n == 1) state.Frequency = kChannel1;
  if (n == 2) state.Frequency = kChannel2;
  if (n > kLowBandOrigin && n < kLowBandEnd) {
    state.Frequency = static_cast<float>(static_cast<Real>(state.VhfOffsetLow) + state.VhfLowBase);
  }
  if (n > kHighBandOrigin) {
    state.Frequency = static_cast<float>(static_cast<Real>(state.VhfOffsetHigh) + state.VhfHighBase);
  }
}

void UhfFrequency(ConverterState& state) {
  const Real n = state.ChannelNumber;
  state.ChannelOffset = static_cast<float>(kAntennaStep * (n - kUhfOrigin));
  state.Frequency = static_cast<float>(static_cast<Real>(state.ChannelOffset) + state.UhfBase);
}

}  // namespace converter
