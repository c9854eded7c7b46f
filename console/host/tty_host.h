#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <termios.h>

#include "frame_writer.h"
#include "host.h"
#include "key_decoder.h"
#include "screen.h"
#include "signal_pipe.h"
#include "terminal_profile.h"

namespace console {

// There is no terminal to run on; the message is one line for the user.
class HostUnavailable : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The real terminal: raw keys in, frames out, the tick clock from the
// monotonic clock, and everything handed back as it was when it goes.
//
// A wait ends the run by throwing RunEnded when the terminal is gone
// (kExitTerminalLost) or on SIGTERM, SIGHUP, SIGINT or SIGQUIT
// (ExitForSignal). A SIGTSTP, SIGTTIN or SIGTTOU hands the terminal back
// while the job is stopped; a continue takes it again and repaints, and so
// does a resize. While the window is smaller than 80x25 it shows a request
// for a larger one instead of the frames, which go on being kept.
class TtyHost final : public Host {
 public:
  // The controlling terminal, /dev/tty, drawn as the environment describes it.
  static std::unique_ptr<TtyHost> Open();

  // A terminal already open; the host owns the descriptor from here on and
  // closes it, also when this throws.
  static std::unique_ptr<TtyHost> OnTerminal(int fd, const TerminalProfile& profile = {});

  ~TtyHost() override;
  TtyHost(const TtyHost&) = delete;
  TtyHost& operator=(const TtyHost&) = delete;

  void Present(const Screen& screen, CursorState cursor) override;
  KeyCode NextKey() override;
  void WaitTickChange() override;

  // How long the terminal may stay silent after bytes that could start a
  // longer key sequence before they count as they stand (a lone Esc).
  static constexpr std::int64_t kEscapeWaitNs = 25'000'000;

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
  void ReadInput();
  bool SignalWorkWaiting() const;
  void CollectSignals();
  bool ActOnSignals();
  void Stop(int signal_number);
  bool SetRawMode();
  bool InBackground() const;
  void HandBack() noexcept;
  void MeasureWindow();
  void Show();
  void Repaint();
  bool WriteAll(const std::string& bytes);
  void WriteQuietly(const std::string& bytes) noexcept;

  Descriptor fd_;
  termios saved_;
  SignalPipe signals_;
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
  bool continued_ = false;           // raw mode must be set again
  std::optional<int> stop_signal_;  // a stop to act on
};

}  // namespace console
