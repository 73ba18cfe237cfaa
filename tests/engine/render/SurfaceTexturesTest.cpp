#include "engine/render/SurfaceTextures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <ostream>
#include <string>

namespace engine {
namespace {

struct Surface {
  std::string name;
  std::function<TextureRef()> make;
};

void PrintTo(const Surface& surface, std::ostream* out) {
  *out << surface.name;
}

int Difference(Rgba8 a, Rgba8 b) {
  return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) + std::abs(a.a - b.a);
}

// The mean difference, over a column (alongX) or a row, between its pixels and the next
// column's or row's, the last one's compared across the edge with the first.
double MeanStep(const Texture& t, bool alongX, int a) {
  const int length = alongX ? t.width() : t.height();
  const int breadth = alongX ? t.height() : t.width();
  const auto at = [&](int i, int b) { return alongX ? t.pixel(i, b) : t.pixel(b, i); };
  double sum = 0.0;
  for (int b = 0; b < breadth; ++b) sum += Difference(at(a, b), at((a + 1) % length, b));
  return sum / breadth;
}

class SurfaceTextureTest : public ::testing::TestWithParam<Surface> {};

// A tiled surface shows a line wherever one repeat meets the next, if its edges do not match:
// crossing an edge must look like a step between neighbouring pixels inside it.
TEST_P(SurfaceTextureTest, TilesWithoutASeam) {
  const TextureRef texture = GetParam().make();
  ASSERT_EQ(texture->width() * texture->height(), static_cast<int>(texture->pixels().size()));
  for (bool alongX : {true, false}) {
    const int length = alongX ? texture->width() : texture->height();
    double sharpest = 0.0;
    for (int a = 0; a + 1 < length; ++a)
      sharpest = std::max(sharpest, MeanStep(*texture, alongX, a));
    // Patterns have their sharp steps (joints, threads) inside too: the edge is no sharper.
    EXPECT_LE(MeanStep(*texture, alongX, length - 1), 1.25 * sharpest + 2.0)
        << (alongX ? "left and right" : "bottom and top");
  }
}

const Color kOak{0.75f, 0.55f, 0.35f, 1.0f};
const Color kBark{0.35f, 0.22f, 0.12f, 1.0f};

INSTANTIATE_TEST_SUITE_P(
    Surfaces, SurfaceTextureTest,
    ::testing::Values(
        Surface{"Wood", [] { return MakeWoodTexture("Wood", 64, kOak, kBark, 3); }},
        Surface{"Metal", [] { return MakeBrushedMetalTexture("Metal", 64, Color::grey, 3); }},
        Surface{"Plaster",
                [] { return MakeMottledTexture("Plaster", 64, Color::white, kOak, 3, 0.1f, 3); }},
        Surface{"Bricks",
                [] {
                  BlockPattern bricks;
                  bricks.columns = 4;
                  bricks.rows = 8;
                  bricks.staggered = true;
                  return MakeBlockTexture("Bricks", 64, 64, bricks, 3);
                }},
        Surface{"Asphalt", [] { return MakeAsphaltTexture("Asphalt", 64, Color::grey, 3); }},
        Surface{"Glass", [] { return MakeGlassTexture("Glass", 64); }},
        Surface{"Fabric",
                [] { return MakeFabricTexture("Fabric", 64, 16, Color::white, kOak, 3); }},
        Surface{"Pegboard",
                [] { return MakePerforatedTexture("Pegboard", 64, 8, Color::white, kBark); }},
        Surface{"Windows", [] { return MakeWindowBayTexture("Windows", 32, 64, WindowBay{}, 3); }}),
    [](const ::testing::TestParamInfo<Surface>& info) { return info.param.name; });

TEST(SurfaceTextures, BlocksShowTheirJointsAndAStaggeredRowIsShiftedByHalf) {
  BlockPattern tiles;
  tiles.columns = 2;
  tiles.rows = 2;
  tiles.staggered = true;
  tiles.jointPixels = 2;
  tiles.joint = Color::black;
  tiles.toneVariation = 0.0f;
  tiles.grain = 0.0f;
  const TextureRef t = MakeBlockTexture("Tiles", 16, 16, tiles, 1);
  // Row 0: joints at x 0 and 8 (and the last column, half of the joint at 0 when tiled).
  EXPECT_LT(t->pixel(0, 4).r, 30);
  EXPECT_LT(t->pixel(8, 4).r, 30);
  EXPECT_GT(t->pixel(4, 4).r, 200);
  // Row 1 is shifted by half a block: its joints at x 4 and 12.
  EXPECT_LT(t->pixel(4, 12).r, 30);
  EXPECT_GT(t->pixel(8, 12).r, 200);
}

}  // namespace
}  // namespace engine
