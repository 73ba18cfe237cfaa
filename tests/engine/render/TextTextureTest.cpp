/*
 * Paints lines of text onto a white plate of 256 x 64 pixels and judges the result by where dark
 * pixels end up. Paint produces the texture and InkOn reduces it to a pixel count and a bounding
 * box. The tests use these to check placement, shrinking to fit, and bad text or a missing font.
 */
#include "engine/render/TextTexture.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/log/Log.h"
#include "engine/render/FontFiles.h"
#include "engine/render/ProceduralTextures.h"

namespace engine {
namespace {

// Where the ink lies: the box of the pixels that differ from the white background.
struct Inked {
  int count = 0;
  // The minimums start above any coordinate used here and the maximums below, so the first inked
  // pixel sets all four. Without ink they mean nothing, so tests assert the count before using the
  // box.
  int minX = 1 << 20, maxX = -1, minY = 1 << 20, maxY = -1;
};

Inked InkOn(const Texture& t) {
  Inked ink;
  for (int y = 0; y < t.height(); ++y) {
    for (int x = 0; x < t.width(); ++x) {
      // Red alone is enough for black on white, and the threshold leaves out faint edge pixels.
      if (t.pixel(x, y).r > 200) continue;
      ++ink.count;
      ink.minX = std::min(ink.minX, x);
      ink.maxX = std::max(ink.maxX, x);
      ink.minY = std::min(ink.minY, y);
      ink.maxY = std::max(ink.maxY, y);
    }
  }
  return ink;
}

class TextTextureTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::SetEchoToStderr(false);
    Log::Clear();
  }
  TextureRef Paint(std::vector<TextLine> lines, const char* font = kBoldFontFile) {
    return PaintText("Sign", plate_, std::move(lines), font);
  }
  TextureRef plate_ = MakeSolidTexture("Plate", 256, 64, Color::white);
};

TEST_F(TextTextureTest, ALineIsCentredAcrossAndSitsAtItsHeight) {
  const Inked low = InkOn(*Paint({{"Cedar Lane", 0.3f, 0.3f, Color::black}}));
  ASSERT_GT(low.count, 100);
  EXPECT_NEAR((low.minX + low.maxX) / 2.0, 128.0, 4.0);
  // Row 0 is the bottom: the ink's middle is near 30% of the height up.
  EXPECT_NEAR((low.minY + low.maxY) / 2.0, 0.3 * 64, 4.0);
  const Inked high = InkOn(*Paint({{"Cedar Lane", 0.75f, 0.3f, Color::black}}));
  EXPECT_NEAR((high.minY + high.maxY) / 2.0, 0.75 * 64, 4.0);
}

TEST_F(TextTextureTest, ALineTooLongForTheWidthIsSetSmallerToFit) {
  const Inked ink = InkOn(*Paint({{std::string(60, 'W'), 0.5f, 0.8f, Color::black}}));
  ASSERT_GT(ink.count, 100);
  // The margins are 4% of the width, so ink must stay within columns 11 to 245.
  EXPECT_GE(ink.minX, 256 * 0.04);
  EXPECT_LE(ink.maxX, 256 * 0.96);
}

TEST_F(TextTextureTest, BadTextAndAMissingFontLeaveThePlateAndDoNotCrash) {
  // Broken UTF-8 is skipped, Turkish letters are painted.
  EXPECT_EQ(InkOn(*Paint({{"\xff\xc3", 0.5f, 0.5f, Color::black}})).count, 0);
  EXPECT_GT(InkOn(*Paint({{"\xc5\x9f\xc4\xb1", 0.5f, 0.5f, Color::black}})).count, 20);
  EXPECT_EQ(InkOn(*Paint({{"", 0.5f, 0.5f, Color::black}})).count, 0);

  const TextureRef blank = Paint({{"Aspen Road", 0.5f, 0.5f, Color::black}}, "/no/such/font.ttf");
  // Compares contents, so it holds whether or not the plate itself is returned.
  EXPECT_EQ(blank->pixels(), plate_->pixels());
  EXPECT_TRUE(Log::Contains("/no/such/font.ttf"));
}

}  // namespace
}  // namespace engine
