// The store floor's grid: line tests, ways around fixtures and through gaps, none through
// walls, and ends that lie in an obstacle's margin or off the floor.

#include "game/Customers/StoreFloorGrid.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace game {
namespace {

using engine::Aabb;
using engine::Vec3;

// A 15 x 12 m floor from the origin, as a store's.
const Aabb kFloor{{0.0f, 0.0f, 0.0f}, {15.0f, 3.0f, 12.0f}};
constexpr float kCell = StoreFloorGrid::kCellSize;
constexpr float kRadius = StoreFloorGrid::kBodyRadius;

Aabb Box(float x0, float z0, float x1, float z1) {
  return {{x0, 0.0f, z0}, {x1, 2.0f, z1}};
}

float DistanceToBox(Vec3 p, const Aabb& box) {
  const float dx = std::max({box.min.x - p.x, 0.0f, p.x - box.max.x});
  const float dz = std::max({box.min.z - p.z, 0.0f, p.z - box.max.z});
  return std::hypot(dx, dz);
}

// The least distance the walk from `from` through `path` keeps from `box`, sampled every 2 cm.
float Clearance(Vec3 from, const std::vector<Vec3>& path, const Aabb& box) {
  float least = std::numeric_limits<float>::infinity();
  Vec3 at = from;
  for (const Vec3& next : path) {
    const int steps = std::max(1, static_cast<int>(glm::length(next - at) / 0.02f));
    for (int i = 0; i <= steps; ++i) {
      least = std::min(least, DistanceToBox(glm::mix(at, next, i / float(steps)), box));
    }
    at = next;
  }
  return least;
}

float Length(Vec3 from, const std::vector<Vec3>& path) {
  float total = 0.0f;
  for (const Vec3& next : path) {
    total += glm::length(next - from);
    from = next;
  }
  return total;
}

// A body keeps its radius off every obstacle, give or take the half cell the grid rounds to.
constexpr float kClearanceAtLeast = kRadius - kCell / 2;

TEST(StoreFloorGrid, GoesAroundAShelfInTheWayOnATightPath) {
  StoreFloorGrid grid;
  const Aabb shelf = Box(5.0f, 5.0f, 10.0f, 6.0f);
  ASSERT_TRUE(grid.Rebuild(kFloor, std::vector{shelf}));
  const Vec3 from{7.5f, 1.0f, 2.0f};
  const Vec3 to{7.5f, 1.0f, 9.0f};
  EXPECT_TRUE(grid.Blocked(from, to));
  const std::vector<Vec3> path = grid.FindPath(from, to);
  ASSERT_FALSE(path.empty());
  EXPECT_EQ(path.back(), to);
  EXPECT_GE(Clearance(from, path, shelf), kClearanceAtLeast);
  // Round the nearer end of the shelf: two legs of about sqrt(2.8^2 + 3.3^2) and the side.
  EXPECT_LT(Length(from, path), 10.5f);
  // Pulled tight: a turn at each corner of the shelf's end, not one per cell.
  EXPECT_LE(path.size(), 4u);
}

TEST(StoreFloorGrid, AClearLineNeedsNoTurns) {
  StoreFloorGrid grid;
  ASSERT_TRUE(grid.Rebuild(kFloor, std::vector{Box(5.0f, 5.0f, 10.0f, 6.0f)}));
  const Vec3 from{2.0f, 1.0f, 2.0f};
  const Vec3 to{2.0f, 1.0f, 10.0f};
  EXPECT_FALSE(grid.Blocked(from, to));
  EXPECT_EQ(grid.FindPath(from, to), std::vector{to});
}

struct GapCase {
  const char* name;
  float gap;  // metres between the two halves of a wall across the floor
  bool passable;
};

class WallWithGap : public testing::TestWithParam<GapCase> {};

TEST_P(WallWithGap, PassesOnlyThroughAGapABodyFits) {
  const GapCase& c = GetParam();
  const float left = 7.5f - c.gap / 2;
  const float right = 7.5f + c.gap / 2;
  const std::vector<Aabb> wall{Box(0.0f, 6.0f, left, 6.15f), Box(right, 6.0f, 15.0f, 6.15f)};
  StoreFloorGrid grid;
  ASSERT_TRUE(grid.Rebuild(kFloor, wall));
  const Vec3 from{2.0f, 1.0f, 2.0f};
  const Vec3 to{13.0f, 1.0f, 10.0f};
  EXPECT_TRUE(grid.Blocked(from, to)) << c.name;
  const std::vector<Vec3> path = grid.FindPath(from, to);
  EXPECT_EQ(!path.empty(), c.passable) << c.name;
  if (path.empty()) return;
  for (const Aabb& half : wall) EXPECT_GE(Clearance(from, path, half), kClearanceAtLeast);
  EXPECT_EQ(path.back(), to);
}

INSTANTIATE_TEST_SUITE_P(Gaps, WallWithGap,
                         testing::Values(GapCase{"a doorway", 1.2f, true},
                                         GapCase{"narrower than a body", 0.5f, false},
                                         GapCase{"closed", 0.0f, false}),
                         [](const auto& info) { return std::to_string(info.index); });

struct SnapCase {
  const char* name;
  Vec3 goal;
  // The free end the path must stop at, within a cell and a half.
  Vec3 expectedEnd;
};

class SnappedGoal : public testing::TestWithParam<SnapCase> {};

// A shelf in the middle, walls along the sides, and a front wall with a 2 m doorway at
// x 6.5..8.5.
const std::vector<Aabb> kShelfAndFront{Box(5.0f, 5.0f, 10.0f, 6.0f), Box(0.0f, 0.0f, 6.5f, 0.3f),
                                       Box(8.5f, 0.0f, 15.0f, 0.3f), Box(-0.3f, 0.0f, 0.0f, 12.0f),
                                       Box(15.0f, 0.0f, 15.3f, 12.0f)};

TEST_P(SnappedGoal, EndsAtTheNearestFreeSpot) {
  const SnapCase& c = GetParam();
  StoreFloorGrid grid;
  ASSERT_TRUE(grid.Rebuild(kFloor, kShelfAndFront));
  const Vec3 from{2.0f, 1.0f, 9.0f};
  const std::vector<Vec3> path = grid.FindPath(from, c.goal);
  ASSERT_FALSE(path.empty()) << c.name;
  EXPECT_TRUE(grid.IsFree(path.back())) << c.name;
  EXPECT_LT(glm::distance(Vec3(path.back().x, 0.0f, path.back().z), c.expectedEnd), 1.5f * kCell)
      << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Goals, SnappedGoal,
    testing::Values(
        SnapCase{"inside the shelf", {6.0f, 1.0f, 5.9f}, {6.0f, 0.0f, 6.3f}},
        SnapCase{"deep in the shelf, nearer its front", {7.5f, 1.0f, 5.4f}, {7.5f, 0.0f, 4.625f}},
        SnapCase{"in the shelf's margin", {4.8f, 1.0f, 5.5f}, {4.65f, 0.0f, 5.5f}},
        SnapCase{"off the floor in front of the doorway", {7.5f, 1.0f, -3.0f}, {7.5f, 0.0f, 0.1f}},
        SnapCase{"off the floor beside the store", {-4.0f, 1.0f, -3.0f}, {6.9f, 0.0f, 0.1f}}),
    [](const auto& info) { return std::to_string(info.index); });

TEST(StoreFloorGrid, AStartInAMarginFirstStepsOutOfIt) {
  StoreFloorGrid grid;
  const Aabb shelf = Box(5.0f, 5.0f, 10.0f, 6.0f);
  ASSERT_TRUE(grid.Rebuild(kFloor, std::vector{shelf}));
  const Vec3 from{7.5f, 1.0f, 4.85f};  // 0.15 m from the shelf's front
  ASSERT_FALSE(grid.IsFree(from));
  const std::vector<Vec3> path = grid.FindPath(from, {7.5f, 1.0f, 9.0f});
  ASSERT_FALSE(path.empty());
  EXPECT_TRUE(grid.IsFree(path.front()));
  EXPECT_LT(glm::distance(path.front(), from), 2.0f * kCell);
}

struct LineCase {
  const char* name;
  Vec3 from, to;
  bool blocked;
};

class LineTest : public testing::TestWithParam<LineCase> {};

TEST_P(LineTest, BlocksOnlyWhatABodyWouldTouch) {
  const LineCase& c = GetParam();
  StoreFloorGrid grid;
  ASSERT_TRUE(grid.Rebuild(kFloor, std::vector{Box(5.0f, 5.0f, 10.0f, 6.0f)}));
  EXPECT_EQ(grid.Blocked(c.from, c.to), c.blocked) << c.name;
  EXPECT_EQ(grid.Blocked(c.to, c.from), c.blocked) << c.name << ", walked back";
}

INSTANTIATE_TEST_SUITE_P(
    Lines, LineTest,
    testing::Values(
        LineCase{"across the shelf", {7.0f, 1.0f, 2.0f}, {8.0f, 1.0f, 9.0f}, true},
        LineCase{"along its front, clear of it", {2.0f, 1.0f, 4.5f}, {13.0f, 1.0f, 4.5f}, false},
        LineCase{"along its front, brushing it", {2.0f, 1.0f, 4.85f}, {13.0f, 1.0f, 4.85f}, true},
        LineCase{"past its end", {11.0f, 1.0f, 2.0f}, {11.0f, 1.0f, 9.0f}, false},
        LineCase{"into its margin from the front", {7.5f, 1.0f, 2.0f}, {7.5f, 1.0f, 4.8f}, false},
        LineCase{"into its margin from behind", {7.5f, 1.0f, 9.0f}, {7.5f, 1.0f, 4.8f}, true},
        LineCase{"from far off the floor to far off it",
                 {-5.0f, 1.0f, 5.5f},
                 {-1.0f, 1.0f, 5.5f},
                 false},
        LineCase{"from off the floor across it", {-5.0f, 1.0f, 5.5f}, {20.0f, 1.0f, 5.5f}, true},
        LineCase{"diagonal across its corner", {3.0f, 1.0f, 7.0f}, {6.0f, 1.0f, 4.0f}, true}),
    [](const auto& info) { return std::to_string(info.index); });

TEST(StoreFloorGrid, ARebuildTakesTheNewLayout) {
  StoreFloorGrid grid;
  const Vec3 from{7.5f, 1.0f, 2.0f};
  const Vec3 to{7.5f, 1.0f, 9.0f};
  ASSERT_TRUE(grid.Rebuild(kFloor, {}));
  EXPECT_EQ(grid.blockedCount(), 0);
  EXPECT_EQ(grid.width(), 60);
  EXPECT_EQ(grid.depth(), 48);
  EXPECT_FALSE(grid.Blocked(from, to));
  ASSERT_TRUE(grid.Rebuild(kFloor, std::vector{Box(5.0f, 5.0f, 10.0f, 6.0f)}));
  EXPECT_TRUE(grid.Blocked(from, to));
  // The shelf grown by a body's radius: 5.6 x 1.6 m, 22 x 6 cells (centres inside).
  EXPECT_EQ(grid.blockedCount(), 22 * 6);
  ASSERT_TRUE(grid.Rebuild(kFloor, std::vector{Box(0.0f, 5.0f, 3.0f, 6.0f)}));
  EXPECT_FALSE(grid.Blocked(from, to));
}

TEST(StoreFloorGrid, BadBoxesLeaveAnEmptyGridThatBlocksNothing) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  const std::vector<Aabb> areas{
      {},                                            // empty
      {{0.0f, 0.0f, 0.0f}, {nan, 1.0f, 5.0f}},       // not a number
      {{-inf, 0.0f, 0.0f}, {5.0f, 1.0f, 5.0f}},      // endless
      {{0.0f, 0.0f, 0.0f}, {1.0e5f, 1.0f, 1.0e5f}},  // a town, not a store
      {{5.0f, 0.0f, 5.0f}, {0.0f, 1.0f, 0.0f}}};     // inside out
  for (const Aabb& area : areas) {
    StoreFloorGrid grid;
    EXPECT_FALSE(grid.Rebuild(area, {}));
    EXPECT_FALSE(grid.Covers({1.0f, 0.0f, 1.0f}));
    EXPECT_FALSE(grid.Blocked({1.0f, 0.0f, 1.0f}, {4.0f, 0.0f, 4.0f}));
    EXPECT_TRUE(grid.FindPath({1.0f, 0.0f, 1.0f}, {4.0f, 0.0f, 4.0f}).empty());
  }
  StoreFloorGrid grid;
  ASSERT_TRUE(grid.Rebuild(kFloor, std::vector{Aabb{{nan, 0.0f, 0.0f}, {1.0f, 1.0f, 1.0f}}}));
  EXPECT_EQ(grid.blockedCount(), 0);
  EXPECT_FALSE(grid.Blocked({1.0f, 0.0f, 1.0f}, {nan, 0.0f, 4.0f}));
  EXPECT_TRUE(grid.FindPath({1.0f, 0.0f, 1.0f}, {nan, 0.0f, 4.0f}).empty());
}

}  // namespace
}  // namespace game
