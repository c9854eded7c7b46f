#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace e2e {

// Picks the operating system commands (ESC ] payload, ended by BEL or ESC \) out of
// a terminal's output stream. The stream reaches us in chunks cut anywhere, so the
// scanner carries a command over from one chunk to the next; libvterm 0.1.4 hands
// its user only the last piece of a command that was split.
class OscScanner {
 public:
  // `end` is the offset in `bytes` just past the command's terminator.
  using OnCommand = std::function<void(std::string_view payload, std::size_t end)>;

  void Scan(std::string_view bytes, const OnCommand& on_command);

 private:
  enum class State { kGround, kEscape, kPayload, kPayloadEscape };

  void AfterEscape(char byte);
  void Finish(std::size_t end, const OnCommand& on_command);

  // Longer commands are dropped: none that this driver answers comes near it.
  static constexpr std::size_t kMaxPayload = 4096;

  State state_ = State::kGround;
  std::string payload_;
  bool overflowed_ = false;
};

}  // namespace e2e
