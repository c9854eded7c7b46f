#pragma once

// Rounding to whole numbers by hand. The C library keeps its rounding
// functions in libm, which the program needs for nothing else, and these do
// not hang on the floating-point rounding mode.

#include <cstdint>

namespace console {

// The nearest whole number, half-way cases to the even neighbour, for
// 0 <= value < 2^63. Exact: the fraction of such a value is representable.
inline std::uint64_t RoundHalfToEven(long double value) {
  const auto whole = static_cast<std::uint64_t>(value);
  const long double fraction = value - static_cast<long double>(whole);
  return whole + (fraction > 0.5L || (fraction == 0.5L && whole % 2 == 1) ? 1 : 0);
}

// The nearest whole number, half-way cases away from zero, for values well
// inside the range of int.
inline int RoundHalfAway(long double value) {
  return value < 0 ? -static_cast<int>(-value + 0.5L) : static_cast<int>(value + 0.5L);
}

}  // namespace console
