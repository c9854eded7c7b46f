#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace console {

// The one line being edited: at most 255 characters of codes 32 to 126.
class InputLine {
 public:
  static constexpr std::size_t kCapacity = 255;

  static constexpr bool Admits(unsigned char c) { return c >= 32 && c <= 126; }

  bool Full() const { return text_.size() >= kCapacity; }
  bool Empty() const { return text_.empty(); }
  std::size_t Length() const { return text_.size(); }  // for a caller that shows how much is typed
  std::string_view Text() const { return text_; }

  // Returns whether the character went in.
  bool Append(unsigned char c) {
    if (Full() || !Admits(c)) return false;
    text_.push_back(static_cast<char>(c));
    return true;
  }
  void RemoveLast() { text_.pop_back(); }
  void Clear() { text_.clear(); }

 private:
  std::string text_;
};

}  // namespace console
