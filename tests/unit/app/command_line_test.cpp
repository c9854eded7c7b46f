#include "command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "version.h"

namespace {

struct Answer {
  std::optional<int> status;
  std::string out;
  std::string err;
};

Answer Ask(std::vector<std::string_view> arguments) {
  const auto answer = app::AnswerCommandLine(arguments);
  if (!answer) return {};
  return {answer->exit_status, answer->standard_output, answer->standard_error};
}

TEST(CommandLine, NoArgumentsRunsTheProgram) {
  const Answer a = Ask({});
  EXPECT_FALSE(a.status.has_value());
  EXPECT_EQ(a.out, "");
  EXPECT_EQ(a.err, "");
}

TEST(CommandLine, HelpAndVersionAnswerOnStandardOutput) {
  const Answer help = Ask({"--help"});
  EXPECT_EQ(help.status, 0);
  EXPECT_NE(help.out.find("Usage: tarvilon"), std::string::npos);
  EXPECT_EQ(help.err, "");
  const Answer version = Ask({"--version"});
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.out, "tarvilon " + std::string(app::kProgramVersion) + "\n");
}

TEST(CommandLine, AnythingElseIsRefusedOnOneLineWithStatusTwo) {
  for (const auto& arguments : std::vector<std::vector<std::string_view>>{
           {"-x"}, {"5"}, {"--help", "--version"}, {"--versions"}, {""}}) {
    const Answer a = Ask(arguments);
    EXPECT_EQ(a.status, app::kExitUsage);
    EXPECT_EQ(a.out, "");
    ASSERT_FALSE(a.err.empty());
    EXPECT_EQ(a.err.find('\n'), a.err.size() - 1) << a.err;
  }
}

}  // namespace
