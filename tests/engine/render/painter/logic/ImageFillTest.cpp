/*
 * Checks FillOf, which turns an image's type, fill method, origin, direction and amount into the
 * part of a unit box to show. The result is either a rectangle from min to max or, when radial is
 * set, a number of triangular wedges. Area and Covers measure both forms, so the tests judge the
 * shape shown and do not depend on how a sweep is split into wedges.
 */
#include "engine/render/painter/ImageFill.h"

#include <gtest/gtest.h>

#include <cmath>

namespace engine {
namespace {

// The area the fill covers, as a share of the box.
float Area(const ImageFill& fill) {
  if (!fill.radial) return (fill.max.x - fill.min.x) * (fill.max.y - fill.min.y);
  float area = 0.0f;
  for (int i = 0; i < fill.wedgeCount; ++i) {
    const auto& [a, b, c] = fill.wedges[i];
    // Half the cross product of two edges is the triangle's area, and the absolute value makes its
    // winding irrelevant. The sum equals the covered area as long as the wedges do not overlap.
    area += 0.5f * std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y));
  }
  return area;
}

bool Covers(const ImageFill& fill, Vec2 p) {
  if (!fill.radial)
    return p.x >= fill.min.x && p.x <= fill.max.x && p.y >= fill.min.y && p.y <= fill.max.y;
  for (int i = 0; i < fill.wedgeCount; ++i) {
    const auto& [a, b, c] = fill.wedges[i];
    // The sign tells on which side of the line from u to v the point lies, and zero means it is on
    // the line.
    const auto side = [&](Vec2 u, Vec2 v) {
      return (v.x - u.x) * (p.y - u.y) - (v.y - u.y) * (p.x - u.x);
    };
    const float s1 = side(a, b), s2 = side(b, c), s3 = side(c, a);
    // Equal signs on all three edges mean the point is inside, for either winding. Zero passes
    // both tests, so points on an edge count as covered.
    if ((s1 >= 0 && s2 >= 0 && s3 >= 0) || (s1 <= 0 && s2 <= 0 && s3 <= 0)) return true;
  }
  return false;
}

TEST(ImageFillTest, SimpleImagesShowWholeWhateverTheFill) {
  // The radial method and the amount of 0.1 must both be ignored for a Simple image.
  const ImageFill fill =
      FillOf(Image::ImageType::Simple, Image::FillMethod::Radial360, 0, true, 0.1f);
  EXPECT_FALSE(fill.radial);
  EXPECT_FLOAT_EQ(Area(fill), 1.0f);
}

// In the cases below, with y up, origin 0 is the bottom, 1 the right, 2 the top and 3 the left. A
// clockwise quarter from the bottom therefore covers the lower-left quarter, which holds (0.2,
// 0.2) but not (0.8, 0.2).
struct RadialCase {
  int origin;
  bool clockwise;
  float amount;
  Vec2 inside;
  Vec2 outside;
};

class RadialFillTest : public ::testing::TestWithParam<RadialCase> {};

TEST_P(RadialFillTest, SweepsFromItsOriginTheWayAsked) {
  const RadialCase c = GetParam();
  const ImageFill fill = FillOf(Image::ImageType::Filled, Image::FillMethod::Radial360, c.origin,
                                c.clockwise, c.amount);
  ASSERT_TRUE(fill.radial);
  // Each eighth of a turn from an edge's middle reaches a corner: an eighth of the box.
  EXPECT_NEAR(Area(fill), c.amount, 1e-4f);
  EXPECT_TRUE(Covers(fill, c.inside));
  EXPECT_FALSE(Covers(fill, c.outside));
}

INSTANTIATE_TEST_SUITE_P(Sweeps, RadialFillTest,
                         ::testing::Values(RadialCase{0, true, 0.25f, {0.2f, 0.2f}, {0.8f, 0.2f}},
                                           RadialCase{0, false, 0.25f, {0.8f, 0.2f}, {0.2f, 0.2f}},
                                           RadialCase{1, true, 0.5f, {0.5f, 0.2f}, {0.5f, 0.8f}},
                                           RadialCase{2, false, 0.5f, {0.2f, 0.5f}, {0.8f, 0.5f}},
                                           RadialCase{3, true, 0.375f, {0.2f, 0.8f}, {0.2f, 0.2f}},
                                           RadialCase{0, true, 1.0f, {0.9f, 0.9f}, {1.5f, 1.5f}},
                                           // Unknown origins start at the bottom.
                                           RadialCase{7, true, 0.25f, {0.2f, 0.2f}, {0.8f, 0.2f}}));

// Area has to equal the amount at whole eighths, where the sweep meets a corner or an edge's
// middle. In between, the test asks just for growth.
TEST(ImageFillTest, RadialFillGrowsSteadilyAndReachesEachCornerOnTheEighth) {
  for (int origin = 0; origin < 4; ++origin) {
    for (const bool clockwise : {true, false}) {
      // Starts again at zero for each sweep, so even the first step of 1/64 must show something.
      float previous = 0.0f;
      for (int step = 1; step <= 64; ++step) {
        const float amount = static_cast<float>(step) / 64.0f;
        const ImageFill fill = FillOf(Image::ImageType::Filled, Image::FillMethod::Radial360,
                                      origin, clockwise, amount);
        const float area = Area(fill);
        EXPECT_GT(area, previous) << origin << " " << amount;
        if (step % 8 == 0) {
          EXPECT_NEAR(area, amount, 1e-4f) << origin << " " << amount;
        }
        previous = area;
      }
    }
  }
}

TEST(ImageFillTest, StraightFillsCutFromTheirOriginAndClampTheAmount) {
  // Origin 1 keeps the right end, so a quarter runs from 1 - 0.25 = 0.75 to 1.
  const ImageFill right =
      FillOf(Image::ImageType::Filled, Image::FillMethod::Horizontal, 1, true, 0.25f);
  EXPECT_FLOAT_EQ(right.min.x, 0.75f);
  EXPECT_FLOAT_EQ(right.max.x, 1.0f);
  const ImageFill up = FillOf(Image::ImageType::Filled, Image::FillMethod::Vertical, 0, true, 2.0f);
  EXPECT_FLOAT_EQ(Area(up), 1.0f);
  // NaN fails every ordered comparison, so a plain clamp can let it through. The expected result
  // is an empty fill.
  EXPECT_TRUE(FillOf(Image::ImageType::Filled, Image::FillMethod::Vertical, 0, true, NAN).empty());
  EXPECT_TRUE(
      FillOf(Image::ImageType::Filled, Image::FillMethod::Radial360, 0, true, 0.0f).empty());
}

}  // namespace
}  // namespace engine
