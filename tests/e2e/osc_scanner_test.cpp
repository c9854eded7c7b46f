/*
 * Checks that OscScanner reports the same payloads and end offsets wherever its input is split.
 * ScanCutAt feeds a stream in two chunks and the first test compares its result with the kCases
 * table at each possible cut. The second test covers a payload beyond the size limit.
 */
#include "osc_scanner.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace e2e {
namespace {

struct Found {
  std::string payload;
  std::size_t end;  // offset just past the terminator in the whole stream
  friend bool operator==(const Found&, const Found&) = default;
};

// Lets a failed EXPECT_EQ print the payload and offset in readable form.
std::ostream& operator<<(std::ostream& out, const Found& found) {
  return out << "{\"" << found.payload << "\", " << found.end << "}";
}

// Feeds the stream cut at `cut` and maps the reported ends back onto the stream.
std::vector<Found> ScanCutAt(std::string_view stream, std::size_t cut) {
  // One scanner takes both chunks, since the state it carries between them is what is being
  // tested.
  OscScanner scanner;
  std::vector<Found> found;
  std::size_t base = 0;
  for (const std::string_view chunk : {stream.substr(0, cut), stream.substr(cut)}) {
    scanner.Scan(chunk, [&](std::string_view payload, std::size_t end) {
      // The payload is copied because the view is good only during the callback. With the first
      // case cut at 5, BEL ends the command at 5 in the second chunk, and 5 + 5 gives the expected
      // 10.
      found.push_back({std::string(payload), base + end});
    });
    base += chunk.size();
  }
  return found;
}

const struct {
  const char* what;
  std::string_view stream;
  std::vector<Found> expected;
} kCases[] = {
    {"ended by BEL", "ab\x1b]4;1;?\x07z", {{"4;1;?", 10}}},
    {"ended by ESC \\", "\x1b]104\x1b\\", {{"104", 7}}},
    {"two in a row", "\x1b]10;?\x07\x1b]11;?\x1b\\", {{"10;?", 7}, {"11;?", 15}}},
    {"other sequences are not commands", "\x1b[31m\x1b[6n]4;1\x07", {}},
    {"cancelled by CAN", "\x1b]4;1;?\x18\x07", {}},
    {"abandoned by another escape, then a new command",
     "\x1b]4;1\x1b[m\x1b]4;2;?\x07",
     {{"4;2;?", 16}}},
    {"ESC ESC ] still opens a command", "\x1b\x1b]8\x07", {{"8", 5}}},
};

TEST(OscScanner, FindsEveryCommandWhereverTheStreamIsCut) {
  for (const auto& c : kCases) {
    // Cuts at 0 and at the full size are included, so an empty chunk before or after the stream
    // must change nothing.
    for (std::size_t cut = 0; cut <= c.stream.size(); ++cut) {
      SCOPED_TRACE(std::string(c.what) + ", cut at " + std::to_string(cut));
      EXPECT_EQ(ScanCutAt(c.stream, cut), c.expected);
    }
  }
}

TEST(OscScanner, DropsAnOverlongCommandButNotTheNextOne) {
  OscScanner scanner;
  std::vector<std::string> found;
  // The second command shows that the overflow mark is cleared when a new payload opens.
  const std::string stream = "\x1b]" + std::string(10000, 'x') + "\x07\x1b]4;0;?\x07";
  scanner.Scan(stream, [&](std::string_view payload, std::size_t) { found.emplace_back(payload); });
  EXPECT_EQ(found, std::vector<std::string>{"4;0;?"});
}

}  // namespace
}  // namespace e2e
