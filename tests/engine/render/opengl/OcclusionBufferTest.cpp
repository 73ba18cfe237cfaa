/*
 * Sets up walls in an occlusion buffer and asks what they hide. A test calls Begin with the
 * projection, adds boxes as walls with AddBox, and only then queries through Hides, Covers or
 * Project. The cases lean one way: wherever the answer is unclear, as with edge-on walls, huge
 * numbers or NaN, the buffer must say that nothing is hidden.
 */
#include "engine/render/opengl/OcclusionBuffer.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <limits>
#include <vector>

namespace engine {
namespace {

// An eye at the origin looking along +Z with a 90 degree square view; a wall 4 wide and 4 high
// stands 5 ahead, square to the view unless a case turns it.
class OcclusionBufferTest : public ::testing::Test {
 protected:
  // Half extents of 0.5 make a box one unit across, so the scale of a model matrix is the wall's
  // full size.
  static constexpr Bounds kUnitBox{Vec3(0.0f), Vec3(0.5f)};

  void SetUp() override {
    buffer_.Begin(glm::perspectiveLH_NO(glm::radians(90.0f), 1.0f, 0.3f, 100.0f));
  }
  static Mat4 Wall(float turnDegrees = 0.0f, Vec3 scale = {4, 4, 0.2f}) {
    const Mat4 placed = glm::translate(Mat4(1.0f), Vec3(0, 0, 5));
    // The matrices apply from right to left: a point is scaled, then turned about the wall's own
    // centre, then moved 5 ahead. The default wall so reaches from z 4.9 to 5.1.
    return glm::scale(glm::rotate(placed, glm::radians(turnDegrees), Vec3(0, 1, 0)), scale);
  }
  static Bounds Box(Vec3 center, float half = 0.25f) { return {center, Vec3(half)}; }

  OcclusionBuffer buffer_;
};

TEST_F(OcclusionBufferTest, HidesOnlyWhatIsWhollyBehindAWall) {
  buffer_.AddBox(kUnitBox, Wall(), Vec3(0.0f));
  struct Case {
    const char* what;
    Bounds box;
    bool hidden;
  };
  // With this view, x / z tells where a point lands across it. The wall's front edge is at 2 /
  // 4.9, about 0.41. The peeking box runs from 3.25 / 8.25, about 0.39, to 3.75 / 7.75, about
  // 0.48, so it straddles that edge and must stay visible. The touching box ends at 4.65 + 0.25 =
  // 4.9, exactly on the front face.
  const Case cases[] = {
      {"straight behind", Box({0, 0, 8}), true},
      {"behind, near a corner", Box({1.4f, 1.4f, 7}), true},
      {"far behind", Box({0, 0, 60}, 2.0f), true},
      {"in front", Box({0, 0, 3}), false},
      {"touching its front", Box({0, 0, 4.65f}), false},
      {"peeking past its edge", Box({3.5f, 0, 8}), false},
      {"beside it", Box({5, 0, 6}), false},
      {"too big to hide", Box({0, 0, 12}, 6.0f), false},
      {"behind the eye", Box({0, 0, -8}), false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(buffer_.Hides(c.box), c.hidden) << c.what;
  }
}

TEST_F(OcclusionBufferTest, TellsWhatNeedsNoTestOfItsParts) {
  buffer_.AddBox(kUnitBox, Wall(), Vec3(0.0f));
  using Cover = OcclusionBuffer::Cover;
  struct Case {
    const char* what;
    Bounds box;
    Cover cover;
  };
  // Whole and None settle the answer for everything inside the box, while Part means that smaller
  // pieces need their own test. A box around the eye has corners that cannot be projected, so it
  // gets Part, not a firm answer.
  const Case cases[] = {
      {"straight behind", Box({0, 0, 8}), Cover::Whole},
      {"in front", Box({0, 0, 3}), Cover::None},
      {"beside it", Box({5, 0, 6}), Cover::None},
      {"peeking past its edge", Box({3.5f, 0, 8}, 1.0f), Cover::Part},
      {"reaching from in front to behind it", Box({0, 0, 5}, 1.0f), Cover::Part},
      {"reaching behind the eye", Box({0, 0, 0}, 1.0f), Cover::Part},
      {"off the view", Box({20, 0, 6}), Cover::None},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(buffer_.Covers(c.box), c.cover) << c.what;
  }
}

TEST_F(OcclusionBufferTest, JudgesProjectedPointsAsItJudgesBoxes) {
  buffer_.AddBox(kUnitBox, Wall(), Vec3(0.0f));
  // Every corner must project before the list is judged, so a failed projection is reported by
  // itself and not mistaken for a visible shape.
  const auto hides = [&](std::initializer_list<Vec3> corners) {
    std::vector<OcclusionBuffer::Projected> projected;
    for (const Vec3& corner : corners) {
      OcclusionBuffer::Projected at{};
      EXPECT_TRUE(buffer_.Project(corner, at));
      projected.push_back(at);
    }
    return buffer_.Hides(projected);
  };
  EXPECT_TRUE(hides({{-0.5f, -0.5f, 8}, {0.5f, -0.5f, 8}, {0, 0.5f, 9}}));
  EXPECT_FALSE(hides({{-0.5f, -0.5f, 3}, {0.5f, -0.5f, 8}, {0, 0.5f, 9}}));  // one corner before
  EXPECT_FALSE(hides({{-0.5f, -0.5f, 8}, {3.5f, -0.5f, 8}, {0, 0.5f, 9}}));  // one out past it
  OcclusionBuffer::Projected behind{};
  // A point behind the eye has no place on the view, so Project reports failure through its
  // result.
  EXPECT_FALSE(buffer_.Project({0, 0, -1}, behind));
}

TEST_F(OcclusionBufferTest, ABoxNeverHidesItselfHoweverItIsPlaced) {
  // The negative x scale mirrors the wall, which reverses the winding of its faces. Code that
  // picks the faces turned to the eye has to cope with that.
  const Mat4 placements[] = {Wall(), Wall(35.0f), Wall(0.0f, {-4, 4, 0.2f}), Wall(-60.0f)};
  for (const Mat4& model : placements) {
    buffer_.Begin(glm::perspectiveLH_NO(glm::radians(90.0f), 1.0f, 0.3f, 100.0f));
    buffer_.AddBox(kUnitBox, model, Vec3(0.0f));
    // The box's bounds touch or enclose the wall itself, so equal depth must not count as hidden.
    EXPECT_FALSE(buffer_.Hides(kUnitBox.Transformed(model)));
    // And a turned or mirrored wall still hides what is straight behind it.
    EXPECT_TRUE(buffer_.Hides(Box({0, 0, 9}, 0.1f)));
  }
}

TEST_F(OcclusionBufferTest, WallsSeenEdgeOnOrReachingBehindTheEyeHideNothing) {
  buffer_.AddBox(kUnitBox, Wall(90.0f, {4, 4, 0.0f}), Vec3(0.0f));  // a sheet seen edge-on
  // A long wall from behind the eye to far ahead, seen from the side: no face is safe to use.
  buffer_.AddBox(kUnitBox,
                 glm::scale(glm::translate(Mat4(1.0f), Vec3(-1, 0, 0)), Vec3(0.2f, 4, 40)),
                 Vec3(0.0f));
  EXPECT_FALSE(buffer_.Hides(Box({0, 0, 8})));
  // The sight line to this box does cross the long wall, at about z 2.7. Saying no is still
  // accepted, since a missed chance to hide does no harm while a wrong yes would lose something
  // visible.
  EXPECT_FALSE(buffer_.Hides(Box({-3, 0, 8})));
}

TEST_F(OcclusionBufferTest, HugeAndBrokenNumbersHideNothing) {
  // Its corners land so far off the view that its depth across it cannot be trusted.
  buffer_.AddBox(kUnitBox, Wall(0.0f, {1e12f, 1e12f, 0.2f}), Vec3(0.0f));
  EXPECT_FALSE(buffer_.Hides(Box({0, 0, 8})));
  EXPECT_FALSE(buffer_.Hides(Box({0, 0, 1e9f}, 1e6f)));
  EXPECT_FALSE(buffer_.Hides(Box({1e9f, 0, 8})));
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // Comparisons with NaN are false, so a NaN position must not slip through a range check and come
  // out as hidden.
  EXPECT_FALSE(buffer_.Hides(Box({nan, 0, 8})));
  buffer_.AddBox(kUnitBox, Wall(0.0f, {nan, 1, 1}), Vec3(0.0f));
  EXPECT_FALSE(buffer_.Hides(Box({0, 0, 4})));
}

TEST_F(OcclusionBufferTest, CountsThePixelCentresARectangleCovers) {
  // A 640 x 360 target: ten pixels to a cell each way. Rectangles in pixels.
  const Vec2 pixelsPerCell(10.0f);
  struct Case {
    const char* what;
    Vec2 low, high;
    float centres;
  };
  // Both ends of a rectangle count, so a single point on a centre gives 1. A small tolerance leans
  // towards counting: 0.48 is 0.02 short of the centre at 0.5 and still counts, while 0.6 is 0.1
  // past it and does not. The square from 2 to 5 holds centres 2.5, 3.5 and 4.5 each way, which
  // makes 9.
  const Case cases[] = {
      {"a point on a pixel's corner", {0, 0}, {0, 0}, 0},
      {"a point on its centre", {0.5f, 0.5f}, {0.5f, 0.5f}, 1},
      {"a sliver between two centres", {0.6f, 0.2f}, {1.4f, 3.0f}, 0},
      {"a hair short of a centre", {0.47f, 0.5f}, {0.48f, 0.5f}, 1},
      {"three pixels square", {2, 2}, {5, 5}, 9},
      {"off the left of the view", {-50, 10}, {-1, 20}, 0},
      {"off its top", {10, 361}, {20, 400}, 0},
      {"round the whole view", {-100, -100}, {1000, 1000}, 640 * 360},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(OcclusionBuffer::PixelCentresWithin(c.low / pixelsPerCell, c.high / pixelsPerCell,
                                                  pixelsPerCell),
              c.centres)
        << c.what;
  }
}

TEST_F(OcclusionBufferTest, TellsWhereABoxLandsWhenAsked) {
  OcclusionBuffer::Area area;
  buffer_.Covers(Box({0, 0, 8}), &area);
  ASSERT_TRUE(area.known);
  const Vec2 middle(OcclusionBuffer::kColumns / 2.0f, OcclusionBuffer::kRows / 2.0f);
  EXPECT_TRUE(glm::all(glm::lessThan(area.low, middle)));
  EXPECT_TRUE(glm::all(glm::greaterThan(area.high, middle)));
  // The same area is passed again on purpose: the call has to clear the known flag left by the
  // first one.
  buffer_.Covers(Box({0, 0, -8}), &area);  // behind the eye
  EXPECT_FALSE(area.known);
}

TEST_F(OcclusionBufferTest, NothingIsHiddenBeforeTheFirstBegin) {
  OcclusionBuffer fresh;
  // Without a Begin there is no projection to place the wall with, so adding it must have no
  // effect.
  fresh.AddBox(kUnitBox, Wall(), Vec3(0.0f));
  EXPECT_FALSE(fresh.Hides(Box({0, 0, 8})));
}

}  // namespace
}  // namespace engine
