#include "tty_host.h"

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <string>
#include <sys/ioctl.h>

#include "raw_mode.h"
#include "run_end.h"
#include "size_notice.h"
#include "tick_clock.h"

namespace console {
namespace {

constexpr std::int64_t kNsPerSecond = 1'000'000'000;

std::int64_t MonotonicNs() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<std::int64_t>(now.tv_sec) * kNsPerSecond + now.tv_nsec;
}

[[noreturn]] void TerminalLost() { throw RunEnded{kExitTerminalLost}; }

std::string Reason() { return std::strerror(errno); }

bool SetSettings(int fd, int when, const termios& settings) {
  for (int attempt = 0; attempt < 100; ++attempt) {
    if (tcsetattr(fd, when, &settings) == 0) return true;
    if (errno != EINTR) return false;
  }
  return false;
}

}  // namespace

TtyHost::Descriptor::~Descriptor() {
  if (fd_ >= 0) close(fd_);
}

std::unique_ptr<TtyHost> TtyHost::Open() {
  const int fd = open("/dev/tty", O_RDWR | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) throw HostUnavailable("no terminal to run on: cannot open /dev/tty: " + Reason());
  std::optional<TerminalProfile> profile;
  try {
    profile = TerminalProfile::FromEnvironment(fd);
  } catch (...) {
    close(fd);
    throw;
  }
  if (!profile->places_cursor) {
    close(fd);
    const char* term = std::getenv("TERM");  // set: an entry was found for it
    throw HostUnavailable(CannotPlaceCursor(term != nullptr ? term : ""));
  }
  return OnTerminal(fd, *profile);
}

std::unique_ptr<TtyHost> TtyHost::OnTerminal(int fd, const TerminalProfile& profile) {
  termios saved{};
  if (tcgetattr(fd, &saved) != 0) {
    const std::string reason = Reason();
    close(fd);
    throw HostUnavailable("no terminal to run on: " + reason);
  }
  try {
    return std::unique_ptr<TtyHost>(new TtyHost(fd, saved, profile));
  } catch (const HostUnavailable&) {
    throw;
  } catch (const std::exception& e) {
    throw HostUnavailable(std::string("cannot take over the terminal: ") + e.what());
  }
}

TtyHost::TtyHost(int fd, const termios& saved, const TerminalProfile& profile)
    : fd_(fd),
      saved_(saved),
      signals_({SIGTERM, SIGHUP, SIGINT, SIGQUIT, SIGWINCH, SIGCONT, SIGTSTP, SIGTTIN, SIGTTOU}),
      start_ns_(MonotonicNs()),
      decoder_(profile.characters),
      writer_(profile.characters, profile.colours, profile.erasure) {
  if (!SetRawMode()) throw HostUnavailable("cannot set the terminal to single keys: " + Reason());
  MeasureWindow();
}

TtyHost::~TtyHost() {
  // In the background the terminal is the foreground job's; ours was handed
  // back when the job stopped.
  if (!InBackground()) HandBack();
}

void TtyHost::Present(const Screen& screen, CursorState cursor) {
  last_screen_ = screen;
  last_cursor_ = cursor;
  if (SignalWorkWaiting() && ActOnSignals()) return;  // the repaint has shown this frame
  Show();
}

KeyCode TtyHost::NextKey() {
  for (;;) {
    if (SignalWorkWaiting()) ActOnSignals();
    if (auto key = decoder_.Next()) return *key;
    Wait(std::nullopt);
  }
}

void TtyHost::WaitTickChange() {
  const std::uint64_t noted = Tick();
  for (;;) {
    if (SignalWorkWaiting()) ActOnSignals();
    if (Tick() != noted) return;
    Wait(start_ns_ + static_cast<std::int64_t>(TickClock::TickStart(noted + 1)));
  }
}

std::int64_t TtyHost::Now() const { return MonotonicNs(); }

std::uint64_t TtyHost::Tick() const {
  return TickClock::TickAt(static_cast<std::uint64_t>(std::max<std::int64_t>(0, Now() - start_ns_)));
}

// One blocking round: returns after input, a signal, the deadline or the end
// of the pause after a possible key sequence. No time-out means no deadline.
void TtyHost::Wait(std::optional<std::int64_t> until_ns) {
  std::optional<std::int64_t> deadline = until_ns;
  if (escape_deadline_ && (!deadline || *escape_deadline_ < *deadline)) deadline = escape_deadline_;
  timespec timeout{};
  if (deadline) {
    const std::int64_t left = std::max<std::int64_t>(0, *deadline - Now());
    timeout.tv_sec = static_cast<time_t>(left / kNsPerSecond);
    timeout.tv_nsec = static_cast<long>(left % kNsPerSecond);
  }
  pollfd fds[2] = {{fd_.get(), POLLIN, 0}, {signals_.ReadEnd(), POLLIN, 0}};
  const int ready = ppoll(fds, 2, deadline ? &timeout : nullptr, nullptr);
  if (ready < 0 && errno != EINTR && errno != EAGAIN) TerminalLost();
  if (ready > 0) {
    if ((fds[0].revents & POLLIN) != 0) {
      ReadInput();
    } else if ((fds[0].revents & (POLLHUP | POLLERR | POLLNVAL)) != 0) {
      TerminalLost();
    }
  }
  if (ready > 0 && fds[1].revents != 0) CollectSignals();
  if (escape_deadline_ && Now() >= *escape_deadline_) {
    decoder_.TimeOut();
    escape_deadline_.reset();
  }
}

void TtyHost::ReadInput() {
  char bytes[4096];
  const ssize_t n = read(fd_.get(), bytes, sizeof bytes);
  if (n > 0) {
    decoder_.Feed(std::string_view(bytes, static_cast<std::size_t>(n)));
    // The pause is counted from the last byte that arrived.
    escape_deadline_.reset();
    if (decoder_.AwaitingMore()) escape_deadline_ = Now() + kEscapeWaitNs;
    return;
  }
  // EINTR also stands for a read from the background, which raised SIGTTIN.
  if (n < 0 && (errno == EINTR || errno == EAGAIN)) return;
  TerminalLost();  // end of input or EIO: the user has gone
}

bool TtyHost::SignalWorkWaiting() const {
  return SignalPipe::Raised() || stop_signal_ || continued_ || repaint_wanted_;
}

void TtyHost::CollectSignals() {
  for (int signal_number : signals_.Take()) {
    switch (signal_number) {
      case SIGWINCH:
        repaint_wanted_ = true;
        break;
      case SIGCONT:
        stop_signal_.reset();  // as the system itself drops a stop not yet taken
        continued_ = true;
        break;
      case SIGTSTP:
      case SIGTTIN:
      case SIGTTOU:
        stop_signal_ = signal_number;
        break;
      default:
        throw RunEnded{ExitForSignal(signal_number)};
    }
  }
}

// Stops, takes the terminal again and repaints as the signals ask; true when
// it repainted.
bool TtyHost::ActOnSignals() {
  for (;;) {
    CollectSignals();
    if (stop_signal_) {
      const int signal_number = *stop_signal_;
      stop_signal_.reset();
      Stop(signal_number);
    } else if (continued_) {
      continued_ = false;
      // Whoever had the terminal meanwhile may have changed its settings.
      if (!SetRawMode()) TerminalLost();
      repaint_wanted_ = true;
    } else if (!SignalPipe::Raised()) {
      break;
    }
  }
  if (!repaint_wanted_) return false;
  repaint_wanted_ = false;
  Repaint();
  return true;
}

// Hands the terminal back while the job is stopped; from the background
// there is nothing to hand back, and writing would only stop it again.
void TtyHost::Stop(int signal_number) {
  if (InBackground()) {
    writer_.Invalidate();
  } else {
    HandBack();
  }
  signals_.UseDefault(signal_number);
  raise(signal_number);
  signals_.Catch(signal_number);
  continued_ = true;  // also when the stop did not happen (an orphaned job)
}

// Raw mode, waiting in the background until the job is in the foreground:
// a job stopped there by SIGTTOU goes on once it is brought forward.
bool TtyHost::SetRawMode() {
  signals_.UseDefault(SIGTTOU);
  const bool set = SetSettings(fd_.get(), TCSANOW, RawModeOf(saved_));
  const int error = errno;
  signals_.Catch(SIGTTOU);
  errno = error;
  return set;
}

bool TtyHost::InBackground() const {
  // A terminal that is not the controlling one (or is gone) has no foreground.
  const pid_t foreground = tcgetpgrp(fd_.get());
  return foreground > 0 && foreground != getpgrp();
}

void TtyHost::HandBack() noexcept {
  try {
    WriteQuietly(writer_.Leave());
  } catch (...) {
    // Out of memory for a few bytes: the settings below still go back.
  }
  SetSettings(fd_.get(), TCSADRAIN, saved_);
}

void TtyHost::MeasureWindow() {
  winsize size{};
  if (ioctl(fd_.get(), TIOCGWINSZ, &size) == 0 && size.ws_row > 0 && size.ws_col > 0) {
    window_rows_ = size.ws_row;
    window_columns_ = size.ws_col;
  }
  // A terminal that does not tell its size is taken to be large enough.
  window_too_small_ = window_rows_ > 0 && (window_rows_ < kNeededRows || window_columns_ < kNeededColumns);
}

// The frame, or while the window is too small the notice instead.
void TtyHost::Show() {
  if (window_too_small_) {
    if (!notice_shown_) notice_shown_ = WriteAll(writer_.PresentNotice(window_rows_, window_columns_));
    return;
  }
  if (last_screen_) WriteAll(writer_.Present(*last_screen_, last_cursor_));
}

void TtyHost::Repaint() {
  MeasureWindow();
  writer_.Invalidate();
  notice_shown_ = false;
  Show();
}

// One write for the whole frame; more only when the terminal takes part of
// it. False when a stop came first: the frame is shown whole after it.
bool TtyHost::WriteAll(const std::string& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = write(fd_.get(), bytes.data() + done, bytes.size() - done);
    if (n > 0) {
      done += static_cast<std::size_t>(n);
    } else if (n < 0 && errno == EINTR) {
      CollectSignals();  // a stuck terminal must not keep SIGTERM waiting
      if (stop_signal_) {
        writer_.Invalidate();
        repaint_wanted_ = true;
        return false;
      }
    } else if (n < 0 && errno == EAGAIN) {
      pollfd out{fd_.get(), POLLOUT, 0};
      poll(&out, 1, -1);
    } else {
      TerminalLost();
    }
  }
  return true;
}

void TtyHost::WriteQuietly(const std::string& bytes) noexcept {
  std::size_t done = 0;
  for (int interruptions = 0; done < bytes.size() && interruptions < 100;) {
    const ssize_t n = write(fd_.get(), bytes.data() + done, bytes.size() - done);
    if (n > 0) {
      done += static_cast<std::size_t>(n);
    } else if (n < 0 && errno == EINTR) {
      ++interruptions;
    } else {
      return;
    }
  }
}

}  // namespace console
