// The limit, and pedestrians created and removed around the moving spawn zone.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <set>

#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "game/Pedestrians/PedestrianTopUp.h"
#include "tests/game/Pedestrians/WalkersWorld.h"

namespace game::pedestrianstest {
namespace {

using engine::Vec3;

WalkersSetup Walkway(int limit, std::optional<Vec3> zoneAt = {}) {
  WalkersSetup setup;
  setup.limit = limit;
  setup.zoneAt = zoneAt;
  return setup;
}

WalkersSetup AutoSetup(float timeDelay) {
  WalkersSetup setup = Walkway(1000);
  setup.spawnType = SpawnType::AUTO;
  setup.timeDelay = timeDelay;
  return setup;
}

int FullLines() {
  const auto& lines = engine::Log::Lines();
  return static_cast<int>(std::count_if(lines.begin(), lines.end(),
                                        [](const engine::LogLine& l) { return l.text == "FULL"; }));
}

// Which waypoint of the walkway (by index) a walker stands nearest to.
int NearestWaypoint(const Pedestrian& walker) {
  return static_cast<int>(std::lround(walker.transform().position().x / kSpacing));
}

TEST(PedestrianLimit, AtTheLimitWaypointsCreateNobodyAndLogFull) {
  WalkersWorld world(Walkway(3));
  for (int i = 0; i < 5; ++i) world.waypoint(i).Instatiate_Pedestrian();
  EXPECT_EQ(world.manager().curPedestiansSpawned, 3);
  EXPECT_EQ(world.walkers().size(), 3u);
  EXPECT_EQ(FullLines(), 2);

  // Removing the same pedestrian twice frees one place only.
  Pedestrian& leaving = *world.walkers().front();
  leaving.DestroyPedestrian(&world.manager());
  leaving.DestroyPedestrian(&world.manager());
  EXPECT_EQ(world.manager().curPedestiansSpawned, 2);
  world.Step();
  EXPECT_EQ(world.walkers().size(), 2u);
  world.waypoint(6).Instatiate_Pedestrian();
  world.waypoint(7).Instatiate_Pedestrian();
  EXPECT_EQ(world.manager().curPedestiansSpawned, 3);
  EXPECT_EQ(world.walkers().size(), 3u);
  EXPECT_EQ(FullLines(), 3);
}

TEST(PedestrianLimit, AManagerWithoutTemplatesCreatesNobody) {
  WalkersWorld world;
  world.manager().pedestrians.clear();
  world.waypoint(3).Instatiate_Pedestrian();
  EXPECT_TRUE(world.walkers().empty());
  EXPECT_EQ(world.manager().curPedestiansSpawned, 0);
  EXPECT_TRUE(engine::Log::Contains("no pedestrian templates"));
}

TEST(SpawnZone, WaypointsComingIntoTheZoneCreatePedestriansAndLeaversAreRemoved) {
  // The zone spans x -1 .. 17: waypoints 0 to 4.
  WalkersWorld world(Walkway(40, Vec3(8.0f, 0.0f, 0.0f)));
  world.Step(2);  // the first physics step
  EXPECT_EQ(world.spawner().inTriggerWaypoints.size(), 5u);
  ASSERT_EQ(world.walkers().size(), 5u);
  for (Pedestrian* walker : world.walkers()) EXPECT_LE(NearestWaypoint(*walker), 4);
  world.Step(3);  // the zone has met the new pedestrians

  // The player moves on: the zone now spans x 51 .. 69, waypoints 13 to 17.
  world.zone().transform().SetPosition({60.0f, 0.0f, 0.0f});
  world.Step(2);
  EXPECT_EQ(world.spawner().inTriggerWaypoints.size(), 5u);
  ASSERT_EQ(world.walkers().size(), 5u) << "those left behind are gone, five new ones came";
  for (Pedestrian* walker : world.walkers()) EXPECT_GE(NearestWaypoint(*walker), 13);
  EXPECT_EQ(world.manager().curPedestiansSpawned, 5);

  // Walking out of the zone on their own, they are removed too.
  world.Seconds(12.0f);
  for (Pedestrian* walker : world.walkers()) {
    const float x = walker->transform().position().x;
    EXPECT_GT(x, 50.0f);
    EXPECT_LT(x, 70.0f);
  }
  EXPECT_EQ(world.manager().curPedestiansSpawned, static_cast<int>(world.walkers().size()));
}

TEST(SpawnZone, ItsSwitchesTurnCreationAndRemovalOff) {
  WalkersWorld world(Walkway(40, Vec3(8.0f, 0.0f, 0.0f)));
  world.spawner().instantiatePediOnEnter = false;
  world.Step(2);  // the first physics step
  EXPECT_TRUE(world.walkers().empty());
  EXPECT_EQ(world.spawner().inTriggerWaypoints.size(), 5u);

  world.waypoint(2).Instatiate_Pedestrian();
  world.spawner().destroyPediOnExit = false;
  world.Step(3);
  world.zone().transform().SetPosition({60.0f, 0.0f, 0.0f});
  world.Step(2);
  EXPECT_EQ(world.walkers().size(), 1u) << "kept although it left the zone";
  EXPECT_EQ(world.manager().curPedestiansSpawned, 1);
}

struct RandomCase {
  const char* name;
  float zoneX;
  int inZone;
  std::set<int> drawable;  // waypoint indices a random creation may pick
};

class RandomInZone : public testing::TestWithParam<RandomCase> {};

TEST_P(RandomInZone, NeverPicksTheLastWaypointThatCameIn) {
  const RandomCase& c = GetParam();
  WalkersWorld world(Walkway(1000, Vec3(c.zoneX, 0.0f, 0.0f)));
  world.spawner().instantiatePediOnEnter = false;
  world.Step(2);  // the first physics step
  ASSERT_EQ(static_cast<int>(world.spawner().inTriggerWaypoints.size()), c.inZone) << c.name;
  for (int i = 0; i < 60; ++i) world.spawner().InstantiatePediOnRandomInTriggerWaypoint();
  std::set<int> picked;
  for (Pedestrian* walker : world.walkers()) picked.insert(NearestWaypoint(*walker));
  EXPECT_EQ(picked, c.drawable) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Zones, RandomInZone,
                         testing::Values(RandomCase{"five waypoints", 8.0f, 5, {0, 1, 2, 3}},
                                         RandomCase{"one waypoint", -8.0f, 1, {0}},
                                         RandomCase{"none", -40.0f, 0, {}}));

TEST(AutoMode, CreatesOneEveryIntervalAtARandomWaypointButTheLast) {
  WalkersWorld world(AutoSetup(0.1f));
  world.Step();
  std::set<int> createdAt;
  int frames = 0;
  while (world.manager().curPedestiansSpawned < 200 && frames < 200 * 12) {
    const int before = world.manager().curPedestiansSpawned;
    world.Step();
    ++frames;
    if (world.manager().curPedestiansSpawned > before) {
      createdAt.insert(NearestWaypoint(*world.walkers().back()));
    }
  }
  // 0.1 s is six frames, give or take one for the sum of frame times.
  EXPECT_NEAR(frames, 200 * 6, 200);
  std::set<int> allButLast;
  for (int i = 0; i + 1 < kWaypoints; ++i) allButLast.insert(i);
  EXPECT_EQ(createdAt, allButLast);
}

TEST(AutoMode, SpawnerModeCreatesNothingOnItsOwn) {
  WalkersSetup setup;
  setup.timeDelay = 0.1f;
  WalkersWorld world(setup);
  world.Seconds(5.0f);
  EXPECT_TRUE(world.walkers().empty());
}

TEST(TopUp, AddsPedestriansInTheZoneWhileBelowTheLimitAndNeverLogsFull) {
  WalkersWorld world(Walkway(7, Vec3(8.0f, 0.0f, 0.0f)));
  auto& topUp = world.zone().AddComponent<PedestrianTopUp>();
  topUp.spawner = world.spawner();
  topUp.interval = 1.0f;
  topUp.untilNext = 1.0f;
  world.Step(2);  // the first physics step
  EXPECT_EQ(world.manager().curPedestiansSpawned, 5);
  // Walkers leave the zone and others come; the count reaches the limit and stays within it.
  int most = 0;
  for (int frame = 0; frame < 8 * 60; ++frame) {
    world.Step();
    most = std::max(most, world.manager().curPedestiansSpawned);
  }
  EXPECT_EQ(most, 7);
  EXPECT_GT(world.manager().curPedestiansSpawned, 0);
  EXPECT_EQ(FullLines(), 0);
}

}  // namespace
}  // namespace game::pedestrianstest
