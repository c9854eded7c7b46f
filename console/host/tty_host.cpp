#include "tty_host.h"

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <string>

#include "raw_mode.h"
#include "run_end.h"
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
  return OnTerminal(fd);
}

std::unique_ptr<TtyHost> TtyHost::OnTerminal(int fd) {
  termios saved{};
  if (tcgetattr(fd, &saved) != 0) {
    const std::string reason = Reason();
    close(fd);
    throw HostUnavailable("no terminal to run on: " + reason);
  }
  try {
    return std::unique_ptr<TtyHost>(new TtyHost(fd, saved));
  } catch (const HostUnavailable&) {
    throw;
  } catch (const std::exception& e) {
    throw HostUnavailable(std::string("cannot take over the terminal: ") + e.what());
  }
}

TtyHost::TtyHost(int fd, const termios& saved)
    : fd_(fd),
      saved_(saved),
      signals_({SIGTERM, SIGHUP, SIGINT, SIGQUIT, SIGWINCH, SIGCONT, SIGTSTP}),
      start_ns_(MonotonicNs()) {
  // TCSANOW, not TCSAFLUSH: keys typed before the start must stay queued.
  if (!SetSettings(fd_.get(), TCSANOW, RawModeOf(saved_))) {
    throw HostUnavailable("cannot set the terminal to single keys: " + Reason());
  }
}

TtyHost::~TtyHost() {
  try {
    WriteQuietly(writer_.Leave());
  } catch (...) {
    // Out of memory for a few bytes: the settings below still go back.
  }
  SetSettings(fd_.get(), TCSADRAIN, saved_);
}

void TtyHost::Present(const Screen& screen, CursorState cursor) {
  if (SignalPipe::Raised()) CollectSignals();
  if (repaint_wanted_) {
    repaint_wanted_ = false;
    writer_.Invalidate();
  }
  last_screen_ = screen;
  last_cursor_ = cursor;
  WriteAll(writer_.Present(screen, cursor));
}

KeyCode TtyHost::NextKey() {
  for (;;) {
    if (SignalPipe::Raised()) ActOnSignals();
    if (auto key = decoder_.Next()) return *key;
    Wait(std::nullopt);
  }
}

void TtyHost::WaitTickChange() {
  const std::uint64_t noted = Tick();
  for (;;) {
    if (SignalPipe::Raised()) ActOnSignals();
    if (Tick() != noted) return;
    Wait(start_ns_ + static_cast<std::int64_t>(tick_clock::TickStart(noted + 1)));
  }
}

std::int64_t TtyHost::Now() const { return MonotonicNs(); }

std::uint64_t TtyHost::Tick() const {
  return tick_clock::TickAt(static_cast<std::uint64_t>(std::max<std::int64_t>(0, Now() - start_ns_)));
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
  if (SignalPipe::Raised() || (ready > 0 && fds[1].revents != 0)) ActOnSignals();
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
  if (n < 0 && (errno == EINTR || errno == EAGAIN)) return;
  TerminalLost();  // end of input or EIO: the user has gone
}

void TtyHost::CollectSignals() {
  for (int signal_number : signals_.Take()) {
    switch (signal_number) {
      case SIGWINCH:
      case SIGCONT:
        repaint_wanted_ = true;
        break;
      case SIGTSTP:
        suspend_wanted_ = true;
        break;
      default:
        throw RunEnded{ExitForSignal(signal_number)};
    }
  }
}

void TtyHost::ActOnSignals() {
  CollectSignals();
  if (suspend_wanted_) {
    suspend_wanted_ = false;
    Suspend();
  }
  if (repaint_wanted_) {
    repaint_wanted_ = false;
    Repaint();
  }
}

// Hands the terminal back while the job is stopped, then takes it again.
void TtyHost::Suspend() {
  WriteQuietly(writer_.Leave());
  SetSettings(fd_.get(), TCSADRAIN, saved_);
  signals_.UseDefault(SIGTSTP);
  raise(SIGTSTP);
  signals_.Catch(SIGTSTP);
  if (!SetSettings(fd_.get(), TCSANOW, RawModeOf(saved_))) TerminalLost();
  repaint_wanted_ = true;
}

void TtyHost::Repaint() {
  writer_.Invalidate();
  if (last_screen_) WriteAll(writer_.Present(*last_screen_, last_cursor_));
}

// One write for the whole frame; more only when the terminal takes part of it.
void TtyHost::WriteAll(const std::string& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = write(fd_.get(), bytes.data() + done, bytes.size() - done);
    if (n > 0) {
      done += static_cast<std::size_t>(n);
    } else if (n < 0 && errno == EINTR) {
      CollectSignals();  // a stuck terminal must not keep SIGTERM waiting
    } else if (n < 0 && errno == EAGAIN) {
      pollfd out{fd_.get(), POLLOUT, 0};
      poll(&out, 1, -1);
    } else {
      TerminalLost();
    }
  }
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
