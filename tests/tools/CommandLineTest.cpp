// The command line's start scene (a build index, or the build's first when not given) and the
// window's size.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tools/console/CommandLine.h"

namespace {

// The -1 that stands for "not given" cannot be typed: "--scene -1" is refused like any other bad
// index.
TEST(CommandLineTest, TheStartSceneIsAWholeBuildIndex) {
  std::string why;
  EXPECT_EQ(console::ParseCommandLine({}, &why)->scene, -1) << "the first, as a launch";
  EXPECT_EQ(console::ParseCommandLine({"--scene", "1"}, &why)->scene, 1);
  for (const char* bad : {"-1", "1.5", "x", "100000"}) {
    EXPECT_FALSE(console::ParseCommandLine({"--scene", bad}, &why)) << bad;
    // The reason must name the option at fault, not just be filled in.
    EXPECT_NE(why.find("--scene"), std::string::npos) << why;
  }
  EXPECT_FALSE(console::ParseCommandLine({"--scene"}, &why));
}

// Zero means that no size was given, so an explicit "0x720" is refused. Both sides must be plain
// whole numbers; an exponent as in "9e9x1" does not count.
TEST(CommandLineTest, TheWindowSizeIsTwoWholePixelCounts) {
  std::string why;
  EXPECT_EQ(console::ParseCommandLine({}, &why)->windowWidth, 0) << "the window's own default";
  const auto narrow = console::ParseCommandLine({"--window", "900x720"}, &why);
  // Stops here on a refusal, since the next lines read through the result.
  ASSERT_TRUE(narrow);
  EXPECT_EQ(narrow->windowWidth, 900);
  EXPECT_EQ(narrow->windowHeight, 720);
  for (const char* bad : {"900", "900x", "x720", "900x720.5", "0x720", "900x-1", "axb", "9e9x1"}) {
    EXPECT_FALSE(console::ParseCommandLine({"--window", bad}, &why)) << bad;
    EXPECT_NE(why.find("--window"), std::string::npos) << why;
  }
}

}  // namespace
