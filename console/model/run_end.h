#pragma once

namespace console {

// Thrown by the ends of a run, the console's and the real terminal's, to
// unwind to the process entry, which turns it into the exit status. Nothing
// else catches it.
struct RunEnded {
  int exit_status = 0;
};

// Exit statuses. The normal end is 0; every failure is reported as one.
constexpr int kExitNormal = 0;
constexpr int kExitRunTimeError = 1;
constexpr int kExitCannotStart = 3;
constexpr int kExitTerminalLost = 128 + 1;  // as a hang-up would end it
constexpr int ExitForSignal(int signal_number) { return 128 + signal_number; }

}  // namespace console
