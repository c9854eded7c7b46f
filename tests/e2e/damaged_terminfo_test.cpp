// A terminfo entry damaged on disk, named through TERMINFO: the library
// warns of it on standard error, which is the user's terminal.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>

#include "program_session.h"

namespace e2e {
namespace {

// The system's compiled xterm entry.
std::string SystemXtermEntry() {
  for (const char* path : {"/usr/share/terminfo/x/xterm", "/lib/terminfo/x/xterm", "/etc/terminfo/x/xterm"}) {
    std::ifstream file(path, std::ios::binary);
    if (file) return std::string(std::istreambuf_iterator<char>(file), {});
  }
  return {};
}

int Short(const std::string& entry, std::size_t at) {
  return static_cast<std::int16_t>(static_cast<unsigned char>(entry[at]) |
                                   (static_cast<unsigned char>(entry[at + 1]) << 8));
}

// The entry with its first present string's offset made -3: neither absent
// (-1) nor cancelled (-2), which the library reports as corrupt data.
std::string Damaged(std::string entry) {
  const int magic = Short(entry, 0);
  const int names = Short(entry, 2), booleans = Short(entry, 4), numbers = Short(entry, 6), strings = Short(entry, 8);
  std::size_t at = 12 + static_cast<std::size_t>(names + booleans);
  at += at % 2;
  at += static_cast<std::size_t>(numbers) * (magic == 01036 ? 4 : 2);
  for (int i = 0; i < strings; ++i, at += 2) {
    if (Short(entry, at) >= 0) {
      entry[at] = static_cast<char>(0xFD);
      entry[at + 1] = static_cast<char>(0xFF);
      return entry;
    }
  }
  return {};
}

class DamagedTerminfo : public ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    const std::string entry = SystemXtermEntry();
    if (entry.empty()) GTEST_SKIP() << "no compiled xterm entry on this system";
    char folder[] = "/tmp/tarvilon-terminfo-XXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    folder_ = folder;
    ASSERT_EQ(mkdir((folder_ + "/x").c_str(), 0700), 0);
    std::ofstream(folder_ + "/x/xterm", std::ios::binary) << Damaged(entry);
  }
  void TearDown() override {
    if (!folder_.empty()) {
      unlink((folder_ + "/x/xterm").c_str());
      rmdir((folder_ + "/x").c_str());
      rmdir(folder_.c_str());
    }
    ProgramTest::TearDown();
  }

  std::string folder_;
};

TEST_F(DamagedTerminfo, IsNoEntryAndNoWarningReachesTheTerminal) {
  // This damage the library refuses cleanly. Others make libtinfo 6.4 itself
  // read past a heap block (AddressSanitizer reports strlen inside
  // _nc_setupterm, on a block of _nc_read_termtype); the program cannot
  // reach inside the library, so no such entry is part of these suites.
  LaunchOptions options;
  options.environment = {"TERM=xterm", "TERMINFO=" + folder_, "LANG=C.UTF-8"};
  StartAtMainMenu(options);
  const std::string& output = session_.OutputSinceMark();
  EXPECT_EQ(output.find("corrupt"), std::string::npos) << output;
  EXPECT_EQ(output.find("line 0"), std::string::npos) << output;
  // As with no entry: blanks are written, not erased, as without bce.
  EXPECT_EQ(output.find("\x1b[K"), std::string::npos);
  session_.Send("x");
  EXPECT_EQ(session_.WaitExit(), 0);
  ExpectSettingsRestored();
}

}  // namespace
}  // namespace e2e
