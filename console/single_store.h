#pragma once

#include <cmath>
#include <limits>
#include <optional>

namespace console {

// Magnitudes from here up round to infinity when stored in single precision:
// half an ulp above the largest float.
inline constexpr long double kSingleOverflowThreshold = 0x1p128L - 0x1p103L;

inline bool FitsSingle(long double value) { return !(std::fabs(value) >= kSingleOverflowThreshold); }

// The value rounded once to single precision (to nearest, ties to even);
// nothing when that store would overflow.
inline std::optional<float> StoredSingle(long double value) {
  if (!FitsSingle(value)) return std::nullopt;
  return static_cast<float>(value);
}

static_assert(std::numeric_limits<long double>::digits == 64, "the working precision needs a 64-bit significand");

}  // namespace console
