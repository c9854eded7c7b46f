#include "tty_host.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <ctime>
#include <string>

#include "raw_mode.h"
#include "run_end.h"
#include "signal_sets.h"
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

std::vector<int> CaughtSignals() {
  std::vector<int> signals = SignalsThatEndTheRun();
  signals.insert(signals.end(), {SIGWINCH, SIGCONT, SIGTSTP, SIGTTIN, SIGTTOU});
  return signals;
}

int MillisecondsUntil(std::int64_t deadline_ns, std::int64_t now_ns) {
  return static_cast<int>(std::max<std::int64_t>(0, (deadline_ns - now_ns + 999'999) / 1'000'000));
}

}  // namespace

TtyHost::Descriptor::~Descriptor() {
  if (fd_ >= 0) close(fd_);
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
      signals_(CaughtSignals()),
      emergency_(fd, saved),
      start_ns_(MonotonicNs()),
      decoder_(profile.characters),
      writer_(profile.characters, profile.colours, profile.erasure) {
  // Writes never block: a terminal that reads nothing must not keep a signal
  // waiting, nor the hand-back.
  file_flags_ = fcntl(fd, F_GETFL);
  if (file_flags_ < 0 || fcntl(fd, F_SETFL, file_flags_ | O_NONBLOCK) != 0) {
    throw HostUnavailable("cannot take over the terminal: " + Reason());
  }
  if (!SetRawMode()) throw HostUnavailable("cannot set the terminal to single keys: " + Reason());
  MeasureWindow();
}

TtyHost::~TtyHost() {
  // In the background the terminal is the foreground job's; ours was handed
  // back when the job stopped.
  if (!InBackground()) {
    HandBack(ends_normally_ ? FrameWriter::LeaveAt::kOutputPosition : FrameWriter::LeaveAt::kFreshRow);
  }
  fcntl(fd_.get(), F_SETFL, file_flags_);
}

void TtyHost::Present(const Screen& screen, CursorState cursor) {
  // A key that changes nothing costs no frame.
  const bool unchanged = last_screen_ && last_cursor_ == cursor && *last_screen_ == screen;
  if (!unchanged) {
    last_screen_ = screen;
    last_cursor_ = cursor;
  }
  if (SignalWorkWaiting() && ActOnSignals()) return;  // the repaint has shown this frame
  if (!unchanged) Show();
}

KeyCode TtyHost::NextKey() {
  for (;;) {
    if (SignalWorkWaiting()) ActOnSignals();
    // Keys typed while the notice hides the screen wait until it shows again.
    if (!window_too_small_) {
      if (auto key = decoder_.Next()) return *key;
    }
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
  // A full queue reads nothing more: the terminal driver holds the rest and
  // holds up whoever types or pastes. A hang-up is reported all the same.
  const std::size_t room = KeyRoom();
  pollfd fds[2] = {{fd_.get(), static_cast<short>(room > 0 ? POLLIN : 0), 0}, {signals_.ReadEnd(), POLLIN, 0}};
  const int ready = ppoll(fds, 2, deadline ? &timeout : nullptr, nullptr);
  if (ready < 0 && errno != EINTR && errno != EAGAIN) TerminalLost();
  if (ready > 0) {
    if ((fds[0].revents & POLLIN) != 0) {
      ReadInput(room);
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

// What may be read now: up to kKeyRoom held, and past it byte by byte only
// to finish a key sequence or character begun, so none is split by the bound.
std::size_t TtyHost::KeyRoom() const {
  const std::size_t held = decoder_.Held();
  if (held < kKeyRoom) return kKeyRoom - held;
  return decoder_.AwaitingMore() && held < kKeyRoom + KeyDecoder::kLongestSequence ? 1 : 0;
}

void TtyHost::ReadInput(std::size_t room) {
  char bytes[kKeyRoom];
  const ssize_t n = read(fd_.get(), bytes, std::min(room, sizeof bytes));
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
      case SIGWINCH: repaint_wanted_ = true; break;
      case SIGCONT:
        stop_signal_.reset();  // as the system itself drops a stop not yet taken
        continued_ = true;
        break;
      case SIGTSTP:
      case SIGTTIN:
      case SIGTTOU: stop_signal_ = signal_number; break;
      default: throw RunEnded{ExitForSignal(signal_number)};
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
    HandBack(FrameWriter::LeaveAt::kOutputPosition);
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
  if (set) emergency_.Arm();
  errno = error;
  return set;
}

bool TtyHost::InBackground() const {
  // A terminal that is not the controlling one (or is gone) has no foreground.
  const pid_t foreground = tcgetpgrp(fd_.get());
  return foreground > 0 && foreground != getpgrp();
}

// The settings always go back, within kHandBackWaitNs whatever the terminal
// does; the bytes that end the frame only when the terminal takes them.
void TtyHost::HandBack(FrameWriter::LeaveAt at) noexcept {
  const std::int64_t deadline = Now() + kHandBackWaitNs;
  bool written = false;
  try {
    std::string bytes = writer_.Leave(at);
    // CAN ends an escape sequence a cut frame left open.
    if (frame_cut_ && !bytes.empty()) bytes.insert(0, 1, '\x18');
    written = WriteBefore(bytes, deadline);
  } catch (...) {
    // Out of memory for a few bytes: the settings below still go back.
  }
  frame_cut_ = false;
  // TCSADRAIN would wait for ever on output that a terminal never reads.
  const bool drained = written && DrainBefore(deadline);
  if (!drained || !SetSettings(fd_.get(), TCSADRAIN, saved_)) SetSettings(fd_.get(), TCSANOW, saved_);
  emergency_.Disarm();
}

void TtyHost::MeasureWindow() {
  winsize size{};
  if (ioctl(fd_.get(), TIOCGWINSZ, &size) == 0 && size.ws_row > 0 && size.ws_col > 0) {
    window_rows_ = size.ws_row;
    window_columns_ = size.ws_col;
  } else {
    window_rows_ = window_columns_ = 0;
  }
  // A terminal that does not tell its size is taken to be large enough.
  window_too_small_ = window_rows_ > 0 && (window_rows_ < kNeededRows || window_columns_ < kNeededColumns);
}

// The frame, or while the window is too small the notice instead.
void TtyHost::Show() {
  if (window_too_small_) {
    if (!notice_shown_) notice_shown_ = WriteAll(writer_.PresentNotice(window_rows_, window_columns_));
  } else if (!last_screen_ || !WriteAll(writer_.Present(*last_screen_, last_cursor_))) {
    return;
  }
  emergency_.SetLeaveBytes(writer_.LeaveBytes(FrameWriter::LeaveAt::kFreshRow));
}

void TtyHost::Repaint() {
  MeasureWindow();
  writer_.Invalidate();
  notice_shown_ = false;
  Show();
}

// One write for the whole frame; more only when the terminal takes part of
// it, waiting for room or a signal. False when a stop came first: the frame
// is shown whole after it.
bool TtyHost::WriteAll(const std::string& bytes) {
  if (frame_cut_ && !bytes.empty()) {
    frame_cut_ = false;
    return WriteAll('\x18' + bytes);  // CAN ends a sequence the cut frame left open
  }
  std::size_t done = 0;
  while (done < bytes.size()) {
    if (SignalPipe::Raised()) {
      frame_cut_ = done > 0;  // also when the signal ends the run
      CollectSignals();
      if (stop_signal_) {
        writer_.Invalidate();
        repaint_wanted_ = true;
        return false;
      }
      frame_cut_ = false;
    }
    const ssize_t n = write(fd_.get(), bytes.data() + done, bytes.size() - done);
    if (n > 0) {
      done += static_cast<std::size_t>(n);
    } else if (n < 0 && errno == EAGAIN) {
      pollfd fds[2] = {{fd_.get(), POLLOUT, 0}, {signals_.ReadEnd(), POLLIN, 0}};
      if (poll(fds, 2, -1) < 0 && errno != EINTR) TerminalLost();
      if ((fds[0].revents & (POLLHUP | POLLERR | POLLNVAL)) != 0) TerminalLost();
    } else if (!(n < 0 && errno == EINTR)) {
      TerminalLost();
    }
  }
  return true;
}

bool TtyHost::WriteBefore(std::string_view bytes, std::int64_t deadline_ns) noexcept {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = write(fd_.get(), bytes.data() + done, bytes.size() - done);
    if (n > 0) {
      done += static_cast<std::size_t>(n);
    } else if (n < 0 && (errno == EAGAIN || errno == EINTR)) {
      const std::int64_t now = Now();
      if (now >= deadline_ns) return false;
      pollfd out{};
      out.fd = fd_.get();
      out.events = POLLOUT;
      if (poll(&out, 1, MillisecondsUntil(deadline_ns, now)) > 0 &&
          (out.revents & (POLLHUP | POLLERR | POLLNVAL)) != 0) {
        return false;
      }
    } else {
      return false;
    }
  }
  return true;
}

// Whether the terminal has taken every byte written to it by the deadline.
bool TtyHost::DrainBefore(std::int64_t deadline_ns) noexcept {
  for (;;) {
    int queued = 0;
    if (ioctl(fd_.get(), TIOCOUTQ, &queued) != 0) return false;
    if (queued == 0) return true;
    if (Now() >= deadline_ns) return false;
    timespec pause{};
    pause.tv_nsec = 5'000'000;
    nanosleep(&pause, nullptr);
  }
}

}  // namespace console
