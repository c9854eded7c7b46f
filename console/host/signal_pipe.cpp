#include "signal_pipe.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <stdexcept>
#include <string>
#include <unistd.h>

namespace console {
namespace {

volatile std::sig_atomic_t g_write_end = -1;
volatile std::sig_atomic_t g_raised = 0;

extern "C" void WriteSignalNumber(int signal_number) {
  const int saved_errno = errno;
  const unsigned char byte = static_cast<unsigned char>(signal_number);
  g_raised = 1;
  if (g_write_end >= 0 && write(g_write_end, &byte, 1) < 0) {
    // A full pipe already holds enough to wake the loop.
  }
  errno = saved_errno;
}

struct sigaction CatchingAction() {
  struct sigaction action {};
  action.sa_handler = WriteSignalNumber;
  sigfillset(&action.sa_mask);
  action.sa_flags = 0;  // no SA_RESTART: a blocked read or write returns to the loop
  return action;
}

}  // namespace

SignalPipe::SignalPipe(std::initializer_list<int> signals) {
  if (g_write_end >= 0) throw std::logic_error("the terminal's signals are already being caught");
  int ends[2];
  if (pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0) {
    throw std::runtime_error(std::string("cannot create the signal pipe: ") + std::strerror(errno));
  }
  read_end_ = ends[0];
  write_end_ = ends[1];
  g_write_end = write_end_;
  g_raised = 0;
  const struct sigaction action = CatchingAction();
  for (int signal_number : signals) {
    Saved saved{signal_number, {}};
    if (sigaction(signal_number, &action, &saved.action) == 0) saved_.push_back(saved);
  }
}

SignalPipe::~SignalPipe() {
  for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) sigaction(it->signal_number, &it->action, nullptr);
  g_write_end = -1;
  close(read_end_);
  close(write_end_);
}

bool SignalPipe::Raised() { return g_raised != 0; }

std::vector<int> SignalPipe::Take() {
  g_raised = 0;
  std::vector<int> signals;
  unsigned char bytes[64];
  for (;;) {
    const ssize_t n = read(read_end_, bytes, sizeof bytes);
    if (n > 0) {
      signals.insert(signals.end(), bytes, bytes + n);
    } else if (n < 0 && errno == EINTR) {
      continue;
    } else {
      break;  // empty (EAGAIN)
    }
  }
  return signals;
}

void SignalPipe::UseDefault(int signal_number) {
  struct sigaction action {};
  action.sa_handler = SIG_DFL;
  sigemptyset(&action.sa_mask);
  sigaction(signal_number, &action, nullptr);
}

void SignalPipe::Catch(int signal_number) {
  const struct sigaction action = CatchingAction();
  sigaction(signal_number, &action, nullptr);
}

}  // namespace console
