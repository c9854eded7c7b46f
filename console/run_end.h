#pragma once

namespace console {

// Thrown by the ends of a run to unwind to the process entry, which turns it
// into the exit status. Nothing else catches it.
struct RunEnded {
  int exit_status = 0;
};

// Exit statuses. The normal end is 0; every failure is reported as one.
constexpr int kExitNormal = 0;
constexpr int kExitRunTimeError = 1;
constexpr int kExitCannotStart = 3;
constexpr int kExitTerminalLost = 128 + 1;  // as a hang-up would end it
constexpr int ExitForSignal(int signal_number) { return 128 + signal_number; }

// Run-time error numbers.
constexpr int kErrorBadArgument = 5;
constexpr int kErrorOverflow = 6;

// Locations the console names for its own failing operations. The
// converter's three channel stores carry locations of their own.
namespace location {
constexpr int kSetColor = 1;
constexpr int kLocate = 2;
constexpr int kReadKey = 3;
constexpr int kDelay = 4;
constexpr int kPrintNumber = 5;
}  // namespace location

}  // namespace console
