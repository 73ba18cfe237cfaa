/*
 * Checks the pure functions that turn world positions and rotations into map fractions, clamped
 * marker places, headings and picture numbers. The tests are tables of inputs and expected results
 * with no scene behind them. Several rows feed in NaN, empty ranges or oversized margins, for
 * which the functions must still return a usable number.
 */
#include "packages/minimap/MapProjection.h"

#include <gtest/gtest.h>

#include <limits>

namespace minimap {
namespace {

using engine::Vec2;
using engine::Vec3;

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
// 220 m from west to east and 110 m from south to north, with its middle at x = 0, z = 9.
constexpr WorldArea kTown{{-110.0f, -46.0f}, {110.0f, 64.0f}};

TEST(MapProjectionTest, WorldPointsLandOnTheMapNorthUp) {
  struct Case {
    WorldArea area;
    Vec3 position;
    Vec2 fraction;
  };
  // World x gives the fraction's x and world z its y: (55, -18.5) is 165 / 220 = 0.75 across and
  // 27.5 / 110 = 0.25 up. An axis with no width or a NaN position falls back to 0.5 without
  // disturbing the other axis.
  const Case cases[] = {
      {kTown, {-110.0f, 5.0f, -46.0f}, {0.0f, 0.0f}},  // south-west corner; height is ignored
      {kTown, {110.0f, 0.0f, 64.0f}, {1.0f, 1.0f}},
      {kTown, {0.0f, 0.0f, 9.0f}, {0.5f, 0.5f}},
      {kTown, {55.0f, 0.0f, -18.5f}, {0.75f, 0.25f}},
      {kTown, {-165.0f, 0.0f, 119.0f}, {-0.25f, 1.5f}},  // off the map stays off it
      {kTown, {kNaN, 0.0f, 9.0f}, {0.5f, 0.5f}},
      {{{10.0f, 0.0f}, {10.0f, 20.0f}}, {3.0f, 0.0f, 5.0f}, {0.5f, 0.25f}},   // no width
      {{{20.0f, 0.0f}, {10.0f, 10.0f}}, {12.5f, 0.0f, 5.0f}, {0.75f, 0.5f}},  // given east to west
  };
  for (const Case& c : cases) {
    const Vec2 got = MapFraction(c.area, c.position);
    EXPECT_NEAR(got.x, c.fraction.x, 1e-5f) << c.position.x << " " << c.position.z;
    EXPECT_NEAR(got.y, c.fraction.y, 1e-5f) << c.position.x << " " << c.position.z;
  }
}

TEST(MapProjectionTest, ClampingKeepsAMarkerWhollyOnTheMap) {
  struct Case {
    Vec2 fraction;
    Vec2 margin;
    Vec2 clamped;
  };
  // A margin m keeps the fraction within m and 1 - m, so 1.4 with 0.05 gives 0.95. Negative
  // margins count as 0, and a NaN in either input gives the middle.
  const Case cases[] = {
      {{0.3f, 0.7f}, {0.1f, 0.1f}, {0.3f, 0.7f}},
      {{-0.3f, 1.4f}, {0.1f, 0.05f}, {0.1f, 0.95f}},
      {{0.95f, 0.02f}, {0.1f, 0.1f}, {0.9f, 0.1f}},
      {{0.9f, 0.2f}, {0.6f, 0.5f}, {0.5f, 0.5f}},  // a marker wider than the map: the middle
      {{-2.0f, 3.0f}, {-1.0f, 0.0f}, {0.0f, 1.0f}},
      {{kNaN, 0.4f}, {0.1f, kNaN}, {0.5f, 0.5f}},
  };
  for (const Case& c : cases) {
    const Vec2 got = ClampToMap(c.fraction, c.margin);
    EXPECT_FLOAT_EQ(got.x, c.clamped.x) << c.fraction.x;
    EXPECT_FLOAT_EQ(got.y, c.clamped.y) << c.fraction.y;
  }
}

TEST(MapProjectionTest, HeadingsTurnClockwiseFromNorthWhateverThePitch) {
  struct Case {
    Vec3 euler;  // pitch, yaw, roll
    float heading;
  };
  const Case cases[] = {
      {{0.0f, 0.0f, 0.0f}, 0.0f},      {{0.0f, 90.0f, 0.0f}, 90.0f},
      {{0.0f, 270.0f, 0.0f}, 270.0f},  {{0.0f, -45.0f, 0.0f}, 315.0f},
      {{0.0f, 720.0f, 0.0f}, 0.0f},    {{40.0f, 200.0f, 0.0f}, 200.0f},
      {{-90.0f, 30.0f, 0.0f}, 30.0f},  // looking straight up: from the right side
      {{90.0f, 120.0f, 0.0f}, 120.0f},
  };
  for (const Case& c : cases) {
    const float got = MapHeading(engine::QuatFromEuler(c.euler));
    // Compared as an angle around the circle, so 359.999 passes for 0; the range checks below then
    // hold the result to 0 up to, but not including, 360.
    EXPECT_NEAR(engine::DeltaAngle(got, c.heading), 0.0f, 0.01f) << c.euler.y;
    EXPECT_GE(got, 0.0f);
    EXPECT_LT(got, 360.0f);
  }
}

TEST(MapProjectionTest, TheNearestPictureIsPickedAroundTheCircle) {
  struct Case {
    float heading;
    int count;
    int picture;
  };
  // With 16 pictures a step is 22.5 degrees and the change comes halfway, at 11.25: 11 picks 0 and
  // 12 picks 1. 350 rounds to step 16, which wraps to 0, and -380 is the same as 340, picture 15.
  const Case cases[] = {
      {0.0f, 16, 0},   {11.0f, 16, 0},   {12.0f, 16, 1},    {90.0f, 16, 4},
      {350.0f, 16, 0}, {-20.0f, 16, 15}, {-380.0f, 16, 15}, {180.0f, 4, 2},
      {300.0f, 1, 0},  {45.0f, 0, 0},    {kNaN, 16, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(HeadingPicture(c.heading, c.count), c.picture) << c.heading << " of " << c.count;
  }
}

}  // namespace
}  // namespace minimap
