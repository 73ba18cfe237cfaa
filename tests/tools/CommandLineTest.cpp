// The command line's start scene: a build index, or the build's first when not given.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tools/console/CommandLine.h"

namespace {

TEST(CommandLineTest, TheStartSceneIsAWholeBuildIndex) {
  std::string why;
  EXPECT_EQ(console::ParseCommandLine({}, &why)->scene, -1) << "the first, as a launch";
  EXPECT_EQ(console::ParseCommandLine({"--scene", "1"}, &why)->scene, 1);
  for (const char* bad : {"-1", "1.5", "x", "100000"}) {
    EXPECT_FALSE(console::ParseCommandLine({"--scene", bad}, &why)) << bad;
    EXPECT_NE(why.find("--scene"), std::string::npos) << why;
  }
  EXPECT_FALSE(console::ParseCommandLine({"--scene"}, &why));
}

}  // namespace
