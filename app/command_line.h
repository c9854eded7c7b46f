#pragma once

#include <optional>
#include <ostream>
#include <span>
#include <string_view>

namespace app {

// The program takes no arguments; --help and --version answer on standard
// output, anything else is refused. Returns the exit status when the command
// line is answered here, nothing when the program should run.
std::optional<int> AnswerCommandLine(std::span<const std::string_view> arguments, std::ostream& out,
                                     std::ostream& err);

constexpr int kExitUsage = 2;

}  // namespace app
