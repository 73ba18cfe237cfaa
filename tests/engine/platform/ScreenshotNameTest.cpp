/*
 * Pins the screenshot file name built from a local time: zero-padded from year to second, so names
 * sort chronologically.
 */
#include <gtest/gtest.h>

#include "engine/platform/WindowedDriver.h"

namespace engine {
namespace {

TEST(ScreenshotName, SortsByTheLocalTimeItWasTaken) {
  std::tm t{};
  t.tm_year = 2024 - 1900;
  t.tm_mon = 0;
  t.tm_mday = 5;
  t.tm_hour = 7;
  t.tm_min = 3;
  t.tm_sec = 9;
  EXPECT_EQ(WindowedDriver::ScreenshotName(t), "screenshot-20240105-070309.png");
}

}  // namespace
}  // namespace engine
