#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "program_session.h"
#include "sanitizer.h"

namespace e2e {
namespace {

// The most memory the process has held so far, in KiB (VmHWM).
long PeakKib(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with("VmHWM:")) return std::stol(line.substr(6));
  }
  return -1;
}

using KeyFlood = ProgramTest;

// Type-ahead is never dropped, but the program holds only what its queue has
// room for: the terminal driver keeps the rest and holds up the sender.
TEST_F(KeyFlood, KeysPouredInDuringThePauseLeaveTheMemoryFlatAndAreAllTaken) {
  ASSERT_NO_FATAL_FAILURE(StartAtCableQuestion());
  session_.Send("0\r");
  ASSERT_TRUE(session_.WaitForTextAt(8, 1, kNoSuchChannel)) << session_.ScreenDump();
  const long before = PeakKib(session_.Pid());
  ASSERT_GT(before, 0);

  // 4 MiB of digits, more than the line holds; each piece is taken in time.
  const std::string piece(64 * 1024, '7');
  for (int i = 0; i < 64; ++i) session_.Send(piece);
  ASSERT_TRUE(session_.WaitForTextAt(6, 64, std::string(17, '7'))) << session_.ScreenDump();
  // Esc empties the full line (alone: Esc and a key at once are Alt and that key).
  session_.Send(keys::kEsc);
  ASSERT_TRUE(session_.WaitUntil(
      [](const TerminalSession& s) {
        return s.CursorPosition() == Position{6, 64} && s.TextAt(6, 64, 80) == std::string(17, ' ');
      },
      std::chrono::seconds(60)))
      << session_.ScreenDump();
  session_.Send("5\r");
  ASSERT_TRUE(session_.WaitForText(9, "Kanałowi S 5 odpowiada częstotliwość 133.25 MHz")) << session_.ScreenDump();
  // Keys held without bound would take twice the flood's size and more.
#ifndef TARVILON_UNDER_ASAN  // its quarantine keeps what the queue gave back
  EXPECT_LT(PeakKib(session_.Pid()) - before, 1024) << "KiB more at the peak after a flood of 4 MiB";
#endif
}

}  // namespace
}  // namespace e2e
