#pragma once

// The screen comparison as a GoogleTest assertion:
//   EXPECT_TRUE(SameScreen(expected, actual));

#include <gtest/gtest.h>

#include <string>

#include "screen_picture.h"

namespace testing_support {

inline testing::AssertionResult SameScreen(const ScreenPicture& expected, const ScreenPicture& actual) {
  const std::string differences = ScreenDifferences(expected, actual);
  if (differences.empty()) return testing::AssertionSuccess();
  return testing::AssertionFailure() << differences;
}

}  // namespace testing_support
