#pragma once

#include <cstdint>

namespace converter::colors {

// The colour roles every screen paints with, as PC text colour numbers.
inline constexpr std::int16_t kBarForeground = 14;  // yellow
inline constexpr std::int16_t kBarBackground = 9;   // shows as blue: backgrounds have 3 bits
inline constexpr std::int16_t kBodyForeground = 7;  // light grey
inline constexpr std::int16_t kBodyBackground = 0;  // black
inline constexpr std::int16_t kHighlight = 15;      // white: menu keys and result numbers
inline constexpr std::int16_t kTyped = 10;          // light green: the channel being typed
inline constexpr std::int16_t kRefusal = 12;        // light red

}  // namespace converter::colors
