#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace app {

struct CommandLineAnswer {
  int exit_status = 0;
  std::string standard_output;
  std::string standard_error;
};

// The program takes no arguments; --help and --version answer on standard
// output, anything else is refused. Nothing when the program should run.
std::optional<CommandLineAnswer> AnswerCommandLine(std::span<const std::string_view> arguments);

constexpr int kExitUsage = 2;

}  // namespace app
