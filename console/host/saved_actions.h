#pragma once

#include <csignal>
#include <cstddef>
#include <vector>

namespace console {

// The actions signals had before the host caught them, given back in the
// reverse order when the host lets them go.
class SavedActions {
 public:
  // Installs the action for the signal; false (and nothing to give back)
  // when the system refuses it.
  bool Install(int signal_number, const struct sigaction& action) {
    Saved saved{signal_number, {}};
    if (sigaction(signal_number, &action, &saved.action) != 0) return false;
    saved_.push_back(saved);
    return true;
  }

  // Room for that many at once, so installing them touches one block of
  // memory instead of a trail of outgrown ones.
  void Reserve(std::size_t count) { saved_.reserve(count); }

  void RestoreAll() {
    for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) sigaction(it->signal_number, &it->action, nullptr);
    saved_.clear();
  }

 private:
  struct Saved {
    int signal_number;
    struct sigaction action;
  };
  std::vector<Saved> saved_;
};

}  // namespace console
