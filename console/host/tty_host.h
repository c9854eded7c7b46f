#pragma once

#include <termios.h>

#include <cstdint>
#include <memory>
#include <optional>

#include "emergency_restore.h"
#include "frame_writer.h"
#include "host.h"
#include "key_decoder.h"
#include "real_terminal.h"
#include "screen.h"
#include "signal_pipe.h"
#include "terminal_profile.h"

namespace console {

// The real terminal: raw keys in, frames out, the tick clock from the
// monotonic clock, and everything handed back as it was when it goes.
//
// A wait or a frame's write ends the run by throwing RunEnded when the
// terminal is gone (kExitTerminalLost) or on a signal of
// SignalsThatEndTheRun (ExitForSignal), also while the terminal reads
// nothing. A fault (FaultSignals, std::terminate) gives the settings back on
// the spot. A SIGTSTP, SIGTTIN or SIGTTOU hands the terminal back while the
// job is stopped; a continue takes it again and repaints, and so does a
// resize. While the window is smaller than 80x25 it shows a request for a
// larger one instead of the frames, which go on being kept, and keys wait in
// the queue until the screen shows again.
//
// The key queue holds at most kKeyRoom keys and undecoded bytes; the rest of
// what is typed stays with the terminal driver until there is room.
class TtyHost final : public Host {
 public:
  // A terminal already open (OpenRealTerminal opens /dev/tty); the host owns the descriptor from here on and
  // closes it, also when this throws.
  static std::unique_ptr<TtyHost> OnTerminal(int fd, const TerminalProfile& profile = {});

  ~TtyHost() override;
  TtyHost(const TtyHost&) = delete;
  TtyHost& operator=(const TtyHost&) = delete;

  void Present(const Screen& screen, CursorState cursor) override;
  KeyCode NextKey() override;
  void WaitTickChange() override;
  void RunEndsNormally() override { ends_normally_ = true; }

  // How long the terminal may stay silent after bytes that could start a
  // longer key sequence before they count as they stand (a lone Esc).
  static constexpr std::int64_t kEscapeWaitNs = 25'000'000;

  // Keys and undecoded bytes the host holds at most.
  static constexpr std::size_t kKeyRoom = 4096;

  // How long the hand-back waits for a terminal that takes no output before
  // it gives the settings back without the last bytes.
  static constexpr std::int64_t kHandBackWaitNs = 300'000'000;

 private:
  class Descriptor {
   public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor();
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }

   private:
    int fd_;
  };

  TtyHost(int fd, const termios& saved, const TerminalProfile& profile);

  std::int64_t Now() const;
  std::uint64_t Tick() const;
  void Wait(std::optional<std::int64_t> until_ns);
  std::size_t KeyRoom() const;
  void ReadInput(std::size_t room);
  bool SignalWorkWaiting() const;
  void CollectSignals();
  bool ActOnSignals();
  void Stop(int signal_number);
  bool SetRawMode();
  bool InBackground() const;
  void HandBack(FrameWriter::LeaveAt at) noexcept;
  void MeasureWindow();
  void Show();
  void Repaint();
  bool WriteAll(const std::string& bytes);
  bool WriteBefore(std::string_view bytes, std::int64_t deadline_ns) noexcept;
  bool DrainBefore(std::int64_t deadline_ns) noexcept;

  Descriptor fd_;
  int file_flags_ = 0;  // as the descriptor came, given back at the end
  termios saved_;
  SignalPipe signals_;
  EmergencyRestore emergency_;
  std::int64_t start_ns_;
  KeyDecoder decoder_;
  std::optional<std::int64_t> escape_deadline_;
  FrameWriter writer_;
  std::optional<Screen> last_screen_;
  CursorState last_cursor_{};
  int window_rows_ = 0;  // 0 while the size is unknown
  int window_columns_ = 0;
  bool window_too_small_ = false;
  bool notice_shown_ = false;
  bool repaint_wanted_ = false;
  bool continued_ = false;          // raw mode must be set again
  std::optional<int> stop_signal_;  // a stop to act on
  bool ends_normally_ = false;
  bool frame_cut_ = false;  // a frame's write stopped part way
};

}  // namespace console
