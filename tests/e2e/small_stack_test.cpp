#include <gtest/gtest.h>
#include <sys/resource.h>

#include <string>
#include <vector>

#include "piped_program.h"
#include "program_session.h"
#include "sanitizer.h"
#include "version.h"

namespace e2e {
namespace {

constexpr rlim_t kTinyStack = 32 * 1024;  // `ulimit -s 32`

rlimit StackLimit(rlim_t soft, rlim_t hard) {
  rlimit limit{};
  limit.rlim_cur = soft;
  limit.rlim_max = hard;
  return limit;
}

using SmallStack = ProgramTest;

TEST_F(SmallStack, ATinyStackLimitIsRefusedAtTheStart) {
  LaunchOptions options;
  options.stack_limit = StackLimit(kTinyStack, kTinyStack);
  options.capture_stderr = true;
  StartProgram(options);
  EXPECT_EQ(session_.WaitExit(), 3);
  EXPECT_EQ(session_.CapturedStderr(), "Program too big to fit in memory\n");
  EXPECT_EQ(session_.BytesReceived(), 0u) << "nothing may reach the terminal";
  ExpectSettingsRestored();
}

TEST_F(SmallStack, ATinySoftLimitBelowARoomierHardOneIsRaisedAndTheProgramRuns) {
  LaunchOptions options;
  options.stack_limit = StackLimit(kTinyStack, RLIM_INFINITY);
  StartAtMainMenu(options);
  session_.Send("s");
  ASSERT_TRUE(WaitForQuestion("  Przeliczanie kanałów kablowych S")) << session_.ScreenDump();
  session_.Send("5\r x");
  EXPECT_EQ(session_.WaitExit(), 0);
}

struct StackCase {
  const char* name;
  std::vector<std::string> arguments;
  std::string input;
  std::string out;
  int status;
};

void PrintTo(const StackCase& c, std::ostream* os) { *os << c.name; }

class CommandLineUnderATinyStack : public ::testing::TestWithParam<StackCase> {};

// The command-line forms need a few kilobytes of stack: only the full-screen
// program asks for its working stack at the start.
TEST_P(CommandLineUnderATinyStack, Runs) {
#ifdef TARVILON_UNDER_ASAN
  GTEST_SKIP() << "AddressSanitizer's own start-up needs more than 32 KiB of stack";
#endif
  PipedProgram::Options options;
  options.arguments = GetParam().arguments;
  options.environment = {"LANG=pl_PL.ISO-8859-2"};
  options.stack_limit = rlimit{kTinyStack, kTinyStack};
  PipedProgram program(TARVILON_PROGRAM, options);
  program.Write(GetParam().input);
  EXPECT_EQ(program.Finish(), GetParam().status) << program.Errors();
  EXPECT_EQ(program.Output(), GetParam().out);
}

INSTANTIATE_TEST_SUITE_P(Forms, CommandLineUnderATinyStack,
                         ::testing::Values(StackCase{"version", {"--version"}, "", std::string(app::kVersionLine), 0},
                                           StackCase{"channel", {"S12"}, "", "S12\t238.25\n", 0},
                                           StackCase{"refused_channel_with_its_message", {"C15"}, "", "", 1},
                                           StackCase{"frequency", {"--frequency", "240"}, "", "S12\t238.25\n", 0},
                                           StackCase{"standard_input", {"-"}, "C21\n", "C21\t471.25\n", 0}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace e2e
