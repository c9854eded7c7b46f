#include "command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "version.h"

namespace {

using app::Form;
using app::UsageProblem;

struct FormCase {
  const char* name;
  std::vector<std::string_view> arguments;
  Form form;
  std::vector<std::string_view> channels = {};
  std::string_view frequency = {};
};

class Forms : public ::testing::TestWithParam<FormCase> {};

TEST_P(Forms, AreReadFromTheArguments) {
  const app::CommandLine command = app::ReadCommandLine(GetParam().arguments);
  EXPECT_EQ(command.form, GetParam().form);
  EXPECT_EQ(command.channels, GetParam().channels);
  EXPECT_EQ(command.frequency, GetParam().frequency);
}

INSTANTIATE_TEST_SUITE_P(
    CommandLine, Forms,
    ::testing::Values(FormCase{"nothing", {}, Form::kInteractive},
                      FormCase{"only_the_end_of_options", {"--"}, Form::kInteractive},
                      FormCase{"help", {"--help"}, Form::kHelp}, FormCase{"help_short", {"-h"}, Form::kHelp},
                      FormCase{"version", {"--version"}, Form::kVersion},
                      FormCase{"version_short", {"-V"}, Form::kVersion},
                      FormCase{"channels", {"S12", "c5", "s1.1"}, Form::kChannels, {"S12", "c5", "s1.1"}},
                      FormCase{"channel_with_blanks", {"C 21"}, Form::kChannels, {"C 21"}},
                      FormCase{"channel_of_letter_only", {"S"}, Form::kChannels, {"S"}},
                      FormCase{"channels_after_the_end", {"--", "S12"}, Form::kChannels, {"S12"}},
                      FormCase{"standard_input", {"-"}, Form::kStandardInput},
                      FormCase{"standard_input_after_the_end", {"--", "-"}, Form::kStandardInput},
                      FormCase{"list", {"--list"}, Form::kList},
                      FormCase{"frequency", {"--frequency", "238.25"}, Form::kFrequency, {}, "238.25"},
                      FormCase{"negative_frequency", {"--frequency", "-5"}, Form::kFrequency, {}, "-5"}),
    [](const auto& info) { return info.param.name; });

struct RefusalCase {
  const char* name;
  std::vector<std::string_view> arguments;
  UsageProblem problem;
  std::string_view offending;
};

class Refusals : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(Refusals, NameTheArgumentAtFault) {
  const app::CommandLine command = app::ReadCommandLine(GetParam().arguments);
  EXPECT_EQ(command.form, Form::kUsageError);
  EXPECT_EQ(command.problem, GetParam().problem);
  EXPECT_EQ(command.offending, GetParam().offending);
}

const std::string kTooLong = "S" + std::string(256, '1');

INSTANTIATE_TEST_SUITE_P(
    CommandLine, Refusals,
    ::testing::Values(
        RefusalCase{"unknown_option", {"-x"}, UsageProblem::kUnknownOption, "-x"},
        RefusalCase{"misspelt_option", {"--versions"}, UsageProblem::kUnknownOption, "--versions"},
        RefusalCase{"option_like_number", {"-5"}, UsageProblem::kUnknownOption, "-5"},
        RefusalCase{"help_and_extra", {"--help", "extra"}, UsageProblem::kUnexpectedArgument, "extra"},
        RefusalCase{"two_options", {"--help", "--version"}, UsageProblem::kUnexpectedArgument, "--version"},
        RefusalCase{"list_with_channel", {"--list", "S12"}, UsageProblem::kUnexpectedArgument, "S12"},
        RefusalCase{"channel_then_option", {"S12", "--list"}, UsageProblem::kUnexpectedArgument, "--list"},
        RefusalCase{"frequency_and_channel", {"--frequency", "238", "S1"}, UsageProblem::kUnexpectedArgument, "S1"},
        RefusalCase{"standard_input_and_channel", {"-", "S1"}, UsageProblem::kUnexpectedArgument, "S1"},
        RefusalCase{"channel_and_standard_input", {"S1", "-"}, UsageProblem::kUnexpectedArgument, "-"},
        RefusalCase{"bare_number", {"5"}, UsageProblem::kNotAChannel, "5"},
        RefusalCase{"other_letter", {"X12"}, UsageProblem::kNotAChannel, "X12"},
        RefusalCase{"empty", {""}, UsageProblem::kNotAChannel, ""},
        RefusalCase{"option_after_the_end", {"--", "--list"}, UsageProblem::kNotAChannel, "--list"},
        RefusalCase{"line_editor_would_not_hold_it", {kTooLong}, UsageProblem::kNotAChannel, kTooLong},
        RefusalCase{"control_character", {"S1\x1b"}, UsageProblem::kNotAChannel, "S1\x1b"},
        RefusalCase{"bad_among_good", {"S1", "Q2", "C5"}, UsageProblem::kNotAChannel, "Q2"},
        RefusalCase{"frequency_without_value", {"--frequency"}, UsageProblem::kMissingFrequency, "--frequency"},
        RefusalCase{"frequency_of_control_bytes", {"--frequency", "1\n2"}, UsageProblem::kNotAFrequency, "1\n2"}),
    [](const auto& info) { return info.param.name; });

TEST(CommandLine, ChannelsOf255CharactersAreTheLongestTheLineEditorHolds) {
  const std::string longest = "S" + std::string(254, ' ') + "5";
  const std::vector<std::string_view> arguments{longest};
  EXPECT_EQ(app::ReadCommandLine(arguments).form, Form::kChannels);
}

TEST(CommandLine, UsageMessagesAreOneLineNamingTheArgument) {
  for (const auto problem :
       {UsageProblem::kUnexpectedArgument, UsageProblem::kUnknownOption, UsageProblem::kNotAChannel,
        UsageProblem::kMissingFrequency, UsageProblem::kNotAFrequency}) {
    const std::string message = app::UsageMessage(problem, "extra");
    EXPECT_TRUE(message.starts_with("tarvilon: ")) << message;
    EXPECT_NE(message.find("'extra'"), std::string::npos) << message;
    EXPECT_EQ(message.find('\n'), message.size() - 1) << message;
  }
}

TEST(CommandLine, HelpFitsOneScreenAndShowsEveryForm) {
  const std::string_view help = app::HelpText();
  int lines = 0;
  for (std::size_t start = 0, end; (end = help.find('\n', start)) != std::string_view::npos; start = end + 1) {
    ++lines;
    EXPECT_LE(end - start, 80u) << help.substr(start, end - start);
  }
  EXPECT_LE(lines, 24);
  EXPECT_EQ(help.back(), '\n');
  for (const char* shown : {"Usage: tarvilon ", "CHANNEL...", "tarvilon -  ", "--list", "--frequency MHZ", "-h, --help",
                            "-V, --version", "--  ", "Exit status", "S12<tab>238.25"}) {
    EXPECT_NE(help.find(shown), std::string_view::npos) << shown;
  }
}

TEST(CommandLine, VersionIsTheProjectsVersionOnOneLine) {
  EXPECT_EQ(app::VersionText(), "tarvilon " + std::string(app::kProgramVersion) + "\n");
}

}  // namespace
