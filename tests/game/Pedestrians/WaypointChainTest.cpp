// Pedestrians on the chain: created at a waypoint, they keep the direction drawn there.

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "engine/core/Transform.h"
#include "tests/game/Pedestrians/WalkersWorld.h"

namespace game::pedestrianstest {
namespace {

// The tests need at least four waypoints on either side of this one: from 10 a walker heads for
// 11, 12, 13 and 14, or for 9, 8, 7 and 6.
constexpr int kStart = 10;

TEST(WaypointChain, APedestrianKeepsTheDrawnDirectionFromWaypointToWaypoint) {
  std::set<int> directionsSeen;
  // Each seed builds a fresh world and lets the waypoint draw a direction. The check after the
  // loop needs both 0 and 1 to turn up among these eight seeds.
  for (std::uint64_t seed = 1; seed <= 8; ++seed) {
    WalkersWorld world({}, seed);
    world.waypoint(kStart).Instatiate_Pedestrian();
    ASSERT_EQ(world.walkers().size(), 1u);
    Pedestrian& walker = *world.walkers().front();
    // Read after the spawn, because creating the pedestrian is what draws the direction. The
    // pedestrian's own YayaYonu must match it.
    const int drawn = world.waypoint(kStart).YonSayi;
    EXPECT_EQ(walker.YayaYonu, drawn);
    // Direction 0 follows rising indices and 1 falling ones, so the first target is 11 or 9.
    const int step = drawn == 0 ? 1 : -1;
    directionsSeen.insert(drawn);
    EXPECT_EQ(world.TargetIndex(walker), kStart + step) << "seed " << seed;
    // Whichever way it first faces, it heads for one waypoint after another onwards.
    std::vector<int> targets{world.TargetIndex(walker)};
    // Only changes of target are recorded, over 48 samples of 0.25 s, which is 12 s of walking.
    // The samples must come more often than the waypoints do, or an index would be missed and the
    // comparison below would fail.
    for (int sample = 0; sample < 48; ++sample) {
      world.Seconds(0.25f);
      if (world.TargetIndex(walker) != targets.back()) targets.push_back(world.TargetIndex(walker));
    }
    // Without this minimum, a walker that stood still would pass the loop below with its first
    // target alone.
    ASSERT_GE(targets.size(), 4u) << "seed " << seed;
    for (std::size_t k = 0; k < targets.size(); ++k) {
      EXPECT_EQ(targets[k], kStart + step * static_cast<int>(k + 1)) << "seed " << seed;
    }
    EXPECT_NEAR(walker.transform().position().z, 0.0f, 0.5f) << "stays on the walkway";
  }
  EXPECT_EQ(directionsSeen, (std::set<int>{0, 1})) << "both directions are drawn";
}

struct NeighbourCase {
  int i;
  int expected;
};

class Neighbours : public testing::TestWithParam<NeighbourCase> {};

// The rule is zero or not zero, with no regard to sign or size: 1, -1 and 7 all lead from waypoint
// 10 to 9, and only 0 leads to 11.
TEST_P(Neighbours, AnyDirectionOtherThanZeroLeadsToThePreviousWaypoint) {
  WalkersWorld world;
  const auto found = world.waypoint(kStart).GetNextWaypoint(GetParam().i);
  EXPECT_EQ(found, world.manager().waypointObjects[GetParam().expected]);
}

INSTANTIATE_TEST_SUITE_P(Directions, Neighbours,
                         testing::Values(NeighbourCase{0, kStart + 1}, NeighbourCase{1, kStart - 1},
                                         NeighbourCase{-1, kStart - 1},
                                         NeighbourCase{7, kStart - 1}));

TEST(WaypointChain, PassingAWaypointThatIsNotTheTargetChangesNothing) {
  WalkersWorld world;
  world.waypoint(0).Instatiate_Pedestrian();
  Pedestrian& walker = *world.walkers().front();
  // Replaces whatever direction the spawn drew. With any other value the walker would turn to
  // waypoint 4 after 5, and the last check expects 6.
  walker.YayaYonu = 0;
  walker.target = world.manager().waypointObjects[5];  // walks through 1 to 4 on the way
  world.Seconds(7.0f);                                 // 14 m: past waypoint 3
  EXPECT_EQ(world.TargetIndex(walker), 5);
  world.Seconds(4.0f);  // past waypoint 5
  EXPECT_EQ(world.TargetIndex(walker), 6);
}

TEST(WaypointChain, AtTheChainsEndTheWalkerGoesOnStraight) {
  WalkersWorld world;
  world.waypoint(kWaypoints - 2).Instatiate_Pedestrian();
  Pedestrian& walker = *world.walkers().front();
  walker.YayaYonu = 0;
  // The last waypoint has no next one in direction 0, so reaching it must leave the target empty.
  walker.target = world.manager().waypointObjects[kWaypoints - 1];
  world.Seconds(4.0f);
  EXPECT_FALSE(walker.target);
  const float x = walker.transform().position().x;
  world.Seconds(1.0f);
  // One second of walking covers kWalkSpeed metres along x, so losing the target neither stops nor
  // slows the walker.
  EXPECT_NEAR(walker.transform().position().x - x, kWalkSpeed, 1e-3f);
}

}  // namespace
}  // namespace game::pedestrianstest
