#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace e2e {

// One code point as UTF-8; values beyond U+10FFFF give U+FFFD.
std::string EncodeUtf8(char32_t code_point);

// How many code points (and so, for the texts tested here, screen cells) a
// UTF-8 text holds; its size() counts bytes.
int CountCodePoints(std::string_view utf8);

// A UTF-8 text cut into its code points, each still in UTF-8.
std::vector<std::string> SplitCodePoints(std::string_view utf8);

}  // namespace e2e
