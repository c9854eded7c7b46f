#pragma once

// What the command line asks for. Reading it is all this does: the answers
// are written by the command-line face (command_line_run.h) or, with no
// arguments, by the full-screen program.

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace app {

struct ChannelArgument;  // channel_lines.h

enum class Form {
  kInteractive,    // no arguments: the full-screen program
  kHelp,           // -h, --help
  kVersion,        // -V, --version
  kChannels,       // CHANNEL...
  kStandardInput,  // -: channels from standard input, one a line
  kList,           // --list
  kFrequency,      // --frequency MHZ
  kUsageError,     // anything else
};

enum class UsageProblem { kUnexpectedArgument, kUnknownOption, kNotAChannel, kMissingFrequency, kNotAFrequency };

struct CommandLine {
  Form form = Form::kInteractive;
  std::vector<std::string_view> channels;                    // kChannels, in order
  std::string_view frequency;                                // kFrequency
  UsageProblem problem = UsageProblem::kUnexpectedArgument;  // kUsageError
  std::string_view offending;                                // kUsageError: the argument at fault
  // kNotAChannel, kNotAFrequency: what the number left unread, and the
  // argument with that comma made a point when that reads whole.
  std::string_view unread;
  std::string suggestion;
};

CommandLine ReadCommandLine(std::span<const std::string_view> arguments);

// The refusal of a channel argument, or of a line on standard input: no plan
// letter, more than the line editor holds, or a number that is no number or
// leaves characters unread (blanks after it aside). nullopt: it is answered.
std::optional<CommandLine> RefusedChannel(std::string_view argument);

// The same for an argument already read (ReadChannelArgument), so that its
// answer need not read the number again.
std::optional<CommandLine> RefusedChannel(std::string_view argument, const ChannelArgument& read);

// The one line a usage error gets, with the offending argument and its
// unread rest already made safe to show.
std::string UsageMessage(UsageProblem problem, std::string_view shown_argument, std::string_view shown_unread = {},
                         std::string_view suggestion = {});

std::string_view HelpText();
std::string_view VersionText();

}  // namespace app
