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
// (ExitForSignal). A resize or a continue after a stop repaints the last
// frame; a SIGTSTP from outside hands the terminal back while stopped.
class TtyHost final : public Host {
 public:
  // The controlling terminal, /dev/tty.
  static std::unique_ptr<TtyHost> Open();

  // A terminal already open; the host owns the descriptor from here on and
  // closes it, also when this throws.
  static std::unique_ptr<TtyHost> OnTerminal(int fd);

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

  TtyHost(int fd, const termios& saved);

  std::int64_t Now() const;
  std::uint64_t Tick() const;
  void Wait(std::optional<std::int64_t> until_ns);
  void ReadInput();
  void CollectSignals();
  void ActOnSignals();
  void Suspend();
  void Repaint();
  void EnterRawMode();
  void WriteAll(const std::string& bytes);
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
  bool repaint_wanted_ = false;
  bool suspend_wanted_ = false;
};

}  // namespace console
