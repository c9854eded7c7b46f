#pragma once

#include <string_view>

namespace console {

// Turns the text of one answer line into a number with a 64-bit significand.
//
// Leading blanks are skipped. Then one item is read and the rest of the line
// is ignored:
//   decimal form  [+|-] digits [. digits] [E|e|D|d [+|-] digits]
//                 at most 18 mantissa digits (leading and trailing zeros
//                 count), a written exponent of magnitude at most 324,
//                 and E, the written exponent minus the fraction digits,
//                 from -306 to 306;
//   radix form    & [H|h 16, O|o|Q|q 8, B|b 2; none: 8] digits
//                 at most 65535, read as a signed 16-bit integer.
// Anything else is malformed and gives +0; "-0" gives a negative zero.
//
// With D the mantissa digits as one integer, the result is D x 10^E rounded
// once while |E| <= 27, where the power of ten is exact; beyond, its relative
// error is below 2^-62. It is always finite.
// Values beyond single precision pass through unchanged: the single-precision
// store is the one that objects to them.
long double ParseNumber(std::string_view line) noexcept;

}  // namespace console
