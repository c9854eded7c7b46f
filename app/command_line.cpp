#include "command_line.h"

#include "version.h"

namespace app {

namespace {

constexpr std::string_view kUsage =
    "Usage: tarvilon\n"
    "Converts a TV channel number (cable S1-S20, antenna 1-12 and 21-69) into the\n"
    "frequency of its vision carrier, on a full-screen 80x25 text screen in Polish.\n"
    "\n"
    "Keys: s cable channels, c antenna channels, x leave; on the antenna menu 1 or 2.\n"
    "Type a channel, correct it with Backspace, Left arrow or Esc, convert with Enter.\n"
    "\n"
    "Options:\n"
    "  --help     show this help and exit\n"
    "  --version  show the version and exit\n";

std::string VersionLine() { return "tarvilon " + std::string(kProgramVersion) + "\n"; }

}  // namespace

std::optional<CommandLineAnswer> AnswerCommandLine(std::span<const std::string_view> arguments) {
  if (arguments.empty()) return std::nullopt;
  const std::string_view first = arguments.front();
  if (arguments.size() == 1 && first == "--help") return CommandLineAnswer{0, std::string(kUsage), {}};
  if (arguments.size() == 1 && first == "--version") return CommandLineAnswer{0, VersionLine(), {}};
  std::string refusal = "tarvilon: unexpected argument '";
  refusal += first;
  refusal += "' (try 'tarvilon --help')\n";
  return CommandLineAnswer{kExitUsage, {}, refusal};
}

}  // namespace app
