#include <gtest/gtest.h>
#include <sys/resource.h>

#include "program_session.h"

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

}  // namespace
}  // namespace e2e
