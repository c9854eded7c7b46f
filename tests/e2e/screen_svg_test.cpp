#include "screen_svg.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace pictures {
namespace {

// A row from its glyphs (one byte each) and a digit string of foreground
// colours (hexadecimal, one a cell); the background is black.
std::vector<PictureCell> Row(const std::string& glyphs, const std::string& foregrounds, int background = 0) {
  std::vector<PictureCell> row;
  for (std::size_t i = 0; i < glyphs.size(); ++i) {
    row.push_back(PictureCell{std::string(1, glyphs[i]), std::stoi(foregrounds.substr(i, 1), nullptr, 16), background});
  }
  return row;
}

std::vector<std::string> Elements(const std::string& svg, const std::string& tag) {
  std::vector<std::string> found;
  for (std::size_t at = svg.find("<" + tag + " "); at != std::string::npos; at = svg.find("<" + tag + " ", at + 1)) {
    found.push_back(svg.substr(at, svg.find('\n', at) - at));
  }
  return found;
}

TEST(ScreenSvg, TextRunsJoinBlanksButSplitAtAColourChange) {
  const std::string svg = ScreenSvg({Row(" ab c d", "7ee7e77")}, "t");
  EXPECT_EQ(Elements(svg, "text"), (std::vector<std::string>{
                                       R"(<text class="c14" x="9" y="14" textLength="36">ab c</text>)",
                                       R"(<text class="c7" x="54" y="14" textLength="9">d</text>)",
                                   }));
}

TEST(ScreenSvg, MarkupCharactersInTextAndTitleAreEscaped) {
  const std::string svg = ScreenSvg({Row("a<&>b", "77777")}, "S<1> & C5");
  EXPECT_NE(svg.find(">a&lt;&amp;&gt;b</text>"), std::string::npos) << svg;
  EXPECT_NE(svg.find("<title>S&lt;1&gt; &amp; C5</title>"), std::string::npos) << svg;
}

TEST(ScreenSvg, EqualBarsOfRowsBelowEachOtherAreOneRectangle) {
  // Rows 1-2 the same bar, row 3 black, row 4 a bar again; rows 5-6 bars of
  // different widths.
  const PictureScreen screen = {Row("   ", "777", 1), Row("   ", "777", 1), Row("   ", "777"),
                                Row("   ", "777", 1), Row("   ", "777", 4), Row("   ", "777", 4)};
  PictureScreen uneven = screen;
  uneven[5][2].background = 0;
  EXPECT_EQ(Elements(ScreenSvg(screen, "t"), "rect"), (std::vector<std::string>{
                                                          R"(<rect class="c0" width="27" height="108"/>)",
                                                          R"(<rect class="c1" x="0" y="0" width="27" height="36"/>)",
                                                          R"(<rect class="c1" x="0" y="54" width="27" height="18"/>)",
                                                          R"(<rect class="c4" x="0" y="72" width="27" height="36"/>)",
                                                      }));
  const std::vector<std::string> rectangles = Elements(ScreenSvg(uneven, "t"), "rect");
  ASSERT_EQ(rectangles.size(), 5u);
  EXPECT_EQ(rectangles[3], R"(<rect class="c4" x="0" y="72" width="27" height="18"/>)");
  EXPECT_EQ(rectangles[4], R"(<rect class="c4" x="0" y="90" width="18" height="18"/>)");
}

TEST(ScreenSvg, ColoursAreThoseOfThePcTextMode) {
  const std::string svg = ScreenSvg({Row("abcd", "6e8c", 3)}, "t");
  for (const char* rule :
       {".c3{fill:#00aaaa}", ".c6{fill:#aa5500}", ".c8{fill:#555555}", ".c12{fill:#ff5555}", ".c14{fill:#ffff55}"}) {
    EXPECT_NE(svg.find(rule), std::string::npos) << rule << " in\n" << svg;
  }
  EXPECT_EQ(svg.find(".c15{"), std::string::npos) << "a class for a colour the screen does not use";
}

TEST(ScreenSvg, RefusesWhatIsNoScreen) {
  EXPECT_THROW(ScreenSvg({Row("a", "7", 16)}, "t"), std::invalid_argument);
  EXPECT_THROW(ScreenSvg({Row("a", "7", -1)}, "t"), std::invalid_argument);
  EXPECT_THROW(ScreenSvg({Row("ab", "77"), Row("a", "7")}, "t"), std::invalid_argument);
}

}  // namespace
}  // namespace pictures
