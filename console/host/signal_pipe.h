#pragma once

#include <csignal>
#include <initializer_list>
#include <vector>

namespace console {

// Catches signals for the wait loop: the handler only writes the signal's
// number to a pipe that the loop polls, so every real reaction happens
// outside the handler. One instance at a time; it puts back the signals'
// earlier dispositions when it goes.
class SignalPipe {
 public:
  explicit SignalPipe(std::initializer_list<int> signals);
  ~SignalPipe();
  SignalPipe(const SignalPipe&) = delete;
  SignalPipe& operator=(const SignalPipe&) = delete;

  // The end to poll for reading.
  int ReadEnd() const { return read_end_; }

  // Whether a signal may be waiting, without a system call.
  static bool Raised();

  // The signals that arrived since the last call, oldest first.
  std::vector<int> Take();

  // Gives one signal its default action for a moment, and catches it again.
  void UseDefault(int signal_number);
  void Catch(int signal_number);

 private:
  struct Saved {
    int signal_number;
    struct sigaction action;
  };
  int read_end_ = -1;
  int write_end_ = -1;
  std::vector<Saved> saved_;
};

}  // namespace console
