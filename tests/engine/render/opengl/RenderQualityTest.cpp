/*
 * Turns quality levels into render settings with RenderQuality::For and checks the outcome.
 * Shadows need the switch, a map size and a distance together, and texture filtering follows from
 * the fog detail.
 */
#include "engine/render/opengl/RenderQuality.h"

#include <gtest/gtest.h>

#include <limits>

namespace engine {
namespace {

TEST(RenderQuality, ShadowMapsOnlyWhereALevelFullyAsksAndWithinBounds) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  struct Case {
    const char* what;
    QualityLevel level;
    int mapSize;
    bool soft;
  };
  // Sizes are held between 256 and 4096: 16 is raised to 256, and 1 << 20, which is 1048576, is
  // lowered to 4096.
  const Case cases[] = {
      {"asked", {"A", 1, true, FogDetail::Simple, 0, 1024, 20, true, true}, 1024, true},
      {"switched off", {"B", 1, false, FogDetail::Simple, 0, 1024, 20, true, true}, 0, false},
      {"no texels", {"C", 1, true, FogDetail::Simple, 0, 0, 20, true, true}, 0, false},
      {"no distance", {"D", 1, true, FogDetail::Simple, 0, 1024, 0, true, true}, 0, false},
      {"broken distance", {"E", 1, true, FogDetail::Simple, 0, 1024, nan, true, true}, 0, false},
      {"too coarse", {"F", 1, true, FogDetail::Simple, 0, 16, 20, false, true}, 256, false},
      {"too fine", {"G", 1, true, FogDetail::Simple, 0, 1 << 20, 20, false, true}, 4096, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const RenderQuality quality = RenderQuality::For(c.level, 0);
    EXPECT_EQ(quality.shadowMapSize, c.mapSize);
    // Rows B to E ask for soft shadows too, but without a map the flag must come out false.
    EXPECT_EQ(quality.softShadows, c.soft);
    // Distance and map size must agree, so that neither alone suggests there are shadows.
    EXPECT_EQ(quality.shadowDistance > 0.0f, c.mapSize > 0);
  }
}

TEST(RenderQuality, TexturesBlendBetweenMipLevelsOnceThereIsFog) {
  // The short lists leave the remaining fields of the level at their defaults.
  EXPECT_EQ(RenderQuality::For({"Off", 1, false, FogDetail::Off}, 0).textures,
            TextureFilter::Bilinear);
  EXPECT_EQ(RenderQuality::For({"Simple", 1, false, FogDetail::Simple}, 0).textures,
            TextureFilter::Trilinear);
  // A broken fog value reads as the fullest.
  const RenderQuality broken = RenderQuality::For({"Bad", 1, false, static_cast<FogDetail>(9)}, 0);
  EXPECT_EQ(broken.fog, FogDetail::Full);
  EXPECT_EQ(broken.textures, TextureFilter::Trilinear);
}

}  // namespace
}  // namespace engine
