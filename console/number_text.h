#pragma once

#include <optional>
#include <string>

namespace console {

// The fixed text form in which PrintNumber shows a value: a sign position
// (blank or "-"), at most 16 significant digits, no "0" before the point,
// the exponent form ("E", sign, three digits) below 0.1 and from 10^16 up,
// and one trailing blank. The value is taken at its exact binary value.
//
// Gives no text for an infinity or a not-a-number; PrintNumber turns that
// into run-time error 6.
std::optional<std::string> NumberText(long double value);

}  // namespace console
