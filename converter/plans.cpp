#include "plans.h"

namespace converter {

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

}  // namespace converter
