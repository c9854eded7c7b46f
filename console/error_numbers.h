#pragma once

// What the console's error line says when a run ends in a run-time error.

namespace console {

// Run-time error numbers.
constexpr int kErrorBadArgument = 5;
constexpr int kErrorOverflow = 6;

// Locations the console names for its own failing operations. The
// converter's channel stores never raise: a channel too large for single
// precision is refused like any other outside its plan.
namespace location {
constexpr int kSetColor = 1;
constexpr int kLocate = 2;
constexpr int kReadKey = 3;
constexpr int kDelay = 4;
constexpr int kPrintNumber = 5;
}  // namespace location

}  // namespace console
