/*
 * Checks the chain of smaller images that MipLevelsBelow derives from a base image. A uniform
 * image tests the sizes of the whole chain, since averaging equal texels must leave their colour
 * alone. The parameterised cases compare only the first level with averages worked out by hand.
 * The last test covers inputs that must give an empty chain.
 */
#include "engine/render/MipLevels.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace engine {
namespace {

std::vector<Rgba8> Filled(int width, int height, Rgba8 colour) {
  return std::vector<Rgba8>(static_cast<std::size_t>(width * height), colour);
}

TEST(MipLevelsTest, HalveDownToOneTexelRoundingDown) {
  // The base itself is not part of the result, so the first size is 90 x 70. Each side halves
  // separately and drops the remainder: 45 x 35 becomes 22 x 17, and 5 x 4 becomes 2 x 2.
  const std::vector<MipLevel> levels = MipLevelsBelow(180, 140, Filled(180, 140, {9, 8, 7, 6}));
  std::vector<std::pair<int, int>> sizes;
  for (const MipLevel& level : levels) {
    sizes.emplace_back(level.width, level.height);
    EXPECT_EQ(level.pixels.size(), static_cast<std::size_t>(level.width * level.height));
    for (Rgba8 p : level.pixels) EXPECT_EQ(p, (Rgba8{9, 8, 7, 6}));
  }
  EXPECT_EQ(sizes, (std::vector<std::pair<int, int>>{
                       {90, 70}, {45, 35}, {22, 17}, {11, 8}, {5, 4}, {2, 2}, {1, 1}}));
}

struct AverageCase {
  const char* name;
  int width;
  int height;
  std::vector<Rgba8> pixels;
  std::vector<Rgba8> firstLevel;
};

class MipAverageTest : public ::testing::TestWithParam<AverageCase> {};

TEST_P(MipAverageTest, EachTexelAveragesTheTexelsItCovers) {
  const AverageCase& c = GetParam();
  const std::vector<MipLevel> levels = MipLevelsBelow(c.width, c.height, c.pixels);
  // Stops the case here, because front() on an empty vector is undefined.
  ASSERT_FALSE(levels.empty());
  EXPECT_EQ(levels.front().pixels, c.firstLevel);
}

// In Square each colour channel sums to 255, and 255 / 4 = 63.75 rounds to 64. In FiveWide the
// first texel averages 10 and 20 to 15, and the second averages 30, 40 and 50 to 40.
INSTANTIATE_TEST_SUITE_P(
    Images, MipAverageTest,
    ::testing::Values(
        AverageCase{"Square",
                    2,
                    2,
                    {{0, 0, 0, 255}, {255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}},
                    {{64, 64, 64, 255}}},
        // The last texel of an odd side takes three.
        AverageCase{"OddRow", 3, 1, {{30, 0, 0, 0}, {60, 0, 0, 0}, {90, 0, 0, 0}}, {{60, 0, 0, 0}}},
        AverageCase{"FiveWide",
                    5,
                    1,
                    {{10, 0, 0, 0}, {20, 0, 0, 0}, {30, 0, 0, 0}, {40, 0, 0, 0}, {50, 0, 0, 0}},
                    {{15, 0, 0, 0}, {40, 0, 0, 0}}},
        AverageCase{"Column", 1, 2, {{0, 0, 0, 0}, {0, 0, 0, 200}}, {{0, 0, 0, 100}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MipLevelsTest, NothingForOneTexelOrAMismatchedImage) {
  EXPECT_TRUE(MipLevelsBelow(1, 1, Filled(1, 1, {})).empty());
  // Sixteen texels are declared but only 4 * 3 = 12 are passed.
  EXPECT_TRUE(MipLevelsBelow(4, 4, Filled(4, 3, {})).empty());
  EXPECT_TRUE(MipLevelsBelow(0, 4, {}).empty());
}

}  // namespace
}  // namespace engine
