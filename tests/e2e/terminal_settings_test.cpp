#include "terminal_settings.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace e2e {
namespace {

termios Cooked() {
  termios settings{};
  settings.c_iflag = ICRNL | IXON;
  settings.c_oflag = OPOST | ONLCR;
  settings.c_cflag = CS8 | CREAD;
  settings.c_lflag = ISIG | ICANON | ECHO | IEXTEN;
  settings.c_cc[VMIN] = 1;
  settings.c_cc[VINTR] = 3;
  return settings;
}

TEST(SettingsDifference, NamesWhatChanged) {
  const struct {
    const char* what;
    std::function<void(termios&)> change;
    std::string expected;
  } cases[] = {
      {"local flags cleared", [](termios& t) { t.c_lflag &= ~tcflag_t{ICANON | ECHO}; },
       "c_lflag 0x800b -> 0x8001: -ICANON -ECHO\n"},
      {"input flag set", [](termios& t) { t.c_iflag |= IUTF8; }, "c_iflag 0x500 -> 0x4500: +IUTF8\n"},
      {"output processing off", [](termios& t) { t.c_oflag = 0; }, "c_oflag 0x5 -> 0x0: -OPOST -ONLCR\n"},
      {"character size", [](termios& t) { t.c_cflag = (t.c_cflag & ~tcflag_t{CSIZE}) | CS7; },
       "c_cflag 0xb0 -> 0xa0: CSIZE 0x30->0x20\n"},
      {"control character", [](termios& t) { t.c_cc[VMIN] = 0; }, "c_cc[VMIN] 1 -> 0\n"},
      {"two fields at once",
       [](termios& t) {
         t.c_lflag &= ~tcflag_t{ISIG};
         t.c_cc[VINTR] = 0;
       },
       "c_lflag 0x800b -> 0x800a: -ISIG\nc_cc[VINTR] 3 -> 0\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    termios after = Cooked();
    c.change(after);
    EXPECT_EQ(DescribeSettingsDifference(Cooked(), after), c.expected);
    EXPECT_FALSE(SameSettings(Cooked(), after));
  }
}

TEST(SettingsDifference, EqualSettingsGiveNothing) {
  EXPECT_EQ(DescribeSettingsDifference(Cooked(), Cooked()), "");
  EXPECT_TRUE(SameSettings(Cooked(), Cooked()));
}

}  // namespace
}  // namespace e2e
