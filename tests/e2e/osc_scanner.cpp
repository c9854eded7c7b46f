/*
 * A state machine fed one byte at a time. Scan dispatches on state_, AfterEscape decides whether
 * an escape opens a payload, and Finish reports one that was closed. The members outlive a call,
 * so the chunks of a stream must be scanned in order by the same object.
 */
#include "osc_scanner.h"

namespace e2e {
namespace {

constexpr char kEsc = '\x1b';
constexpr char kBel = '\x07';
constexpr char kCan = '\x18';
constexpr char kSub = '\x1a';

}  // namespace

void OscScanner::Scan(std::string_view bytes, const OnCommand& on_command) {
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const char byte = bytes[i];
    switch (state_) {
      case State::kGround:
        if (byte == kEsc) state_ = State::kEscape;
        break;
      case State::kEscape:
        AfterEscape(byte);
        break;
      case State::kPayload:
        if (byte == kBel) {
          Finish(i + 1, on_command);
        } else if (byte == kEsc) {
          state_ = State::kPayloadEscape;
        } else if (byte == kCan || byte == kSub) {
          state_ = State::kGround;
        } else if (payload_.size() < kMaxPayload) {
          payload_ += byte;
        } else {
          // The state stays kPayload, so the excess is swallowed up to the terminator and not read
          // as ground text.
          overflowed_ = true;
        }
        break;
      case State::kPayloadEscape:
        if (byte == '\\') {
          Finish(i + 1, on_command);
        } else {
          // Any other escape abandons the command and starts a sequence of its own,
          // which may be the next command.
          AfterEscape(byte);
        }
        break;
    }
  }
}

void OscScanner::AfterEscape(char byte) {
  if (byte == ']') {
    state_ = State::kPayload;
    payload_.clear();
    overflowed_ = false;
  } else if (byte != kEsc) {
    state_ = State::kGround;
  } else {
    state_ = State::kEscape;
  }
}

void OscScanner::Finish(std::size_t end, const OnCommand& on_command) {
  state_ = State::kGround;
  // The view points into payload_, which the next command clears, so a callback must copy what it
  // keeps.
  if (!overflowed_) on_command(payload_, end);
}

}  // namespace e2e
