#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "pc_colors.h"

namespace e2e {

// The colour commands a program may send its terminal, which libvterm 0.1.4 leaves
// to its user: OSC 4 sets or asks palette entries, OSC 104 resets them, OSC 10 and
// OSC 11 ask the default foreground and background. A program that redefines the
// palette changes what a person sees for an indexed colour, so the screen reader
// must know about it.
class PaletteRequests {
 public:
  // The terminal's own colour for a palette index, used for entries never set.
  using BuiltInColor = std::function<Rgb(int index)>;

  static constexpr int kPaletteSize = 256;

  PaletteRequests(BuiltInColor built_in, Rgb default_foreground, Rgb default_background);

  // Applies one command's payload (without ESC ] and terminator). Returns the
  // answer the terminal owes the program, empty when none is due. Commands this
  // class does not know are ignored.
  std::string Handle(std::string_view payload);

  // The colour the program set for an index, if it set one.
  std::optional<Rgb> Override(int index) const;

 private:
  std::string HandleSetOrAsk(std::string_view arguments);
  void HandleReset(std::string_view arguments);
  std::string AnswerDefault(int command, std::string_view arguments) const;
  Rgb Current(int index) const;

  BuiltInColor built_in_;
  Rgb default_foreground_;
  Rgb default_background_;
  std::array<std::optional<Rgb>, kPaletteSize> overrides_{};
};

// X11 colour names as terminals accept them: "rgb:R/G/B" with 1 to 4 hex digits
// per component, and "#RGB" ... "#RRRRGGGGBBBB". Words such as "red" are not known.
std::optional<Rgb> ParseColorName(std::string_view name);

}  // namespace e2e
