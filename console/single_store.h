#pragma once

#include <cmath>
#include <limits>

namespace console {

// Magnitudes from here up round to infinity when stored in single precision:
// half an ulp above the largest float.
inline constexpr long double kSingleOverflowThreshold = 0x1p128L - 0x1p103L;

inline bool FitsSingle(long double value) { return !(std::fabs(value) >= kSingleOverflowThreshold); }

static_assert(std::numeric_limits<long double>::digits == 64, "the working precision needs a 64-bit significand");

}  // namespace console
