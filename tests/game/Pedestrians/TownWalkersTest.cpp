// The town's pedestrians in the running game, while the player walks from store to store.

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include "content/GameLevel/GameLevelScene.h"
#include "content/Scenes.h"
#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/log/Log.h"
#include "game/GameLevel/GameManager.h"
#include "game/Pedestrians/Pedestrian.h"
#include "game/Pedestrians/PedestrianManager.h"
#include "game/Pedestrians/Waypoint.h"
#include "tests/support/TempDir.h"

namespace game::pedestrianstest {
namespace {

using engine::Vec3;

// The nearest point is found in 3D and the height difference is dropped only from the final
// distance. Clamping t keeps that point between the ends: for a = (0, 0, 0), b = (4, 0, 0) and p =
// (6, 0, 3), t goes from 1.5 to 1 and the result is about 3.6. The ends must differ, or the
// division is by zero.
float DistanceToSegment(Vec3 p, Vec3 a, Vec3 b) {
  const Vec3 ab = b - a;
  const float t = std::clamp(glm::dot(p - a, ab) / glm::dot(ab, ab), 0.0f, 1.0f);
  const Vec3 d = p - (a + ab * t);
  return std::sqrt(d.x * d.x + d.z * d.z);
}

// How far from the nearest walkway link the point is, on the ground plane.
float OffTheWalkway(Vec3 p, const PedestrianManager& manager) {
  // Stays at the largest float when the manager has no waypoints, so an empty town fails the
  // distance check instead of passing it.
  float nearest = std::numeric_limits<float>::max();
  for (const auto& object : manager.waypointObjects) {
    const auto* w = object->GetComponent<Waypoint>();
    // Follows nextWaypoint without a null check, so each waypoint in the list needs a successor.
    nearest = std::min(nearest, DistanceToSegment(p, w->transform().position(),
                                                  w->nextWaypoint->transform().position()));
  }
  return nearest;
}

TEST(TownWalkers, StayOnTheWalkwaysAndWithinTheLimitWhileThePlayerWalksThroughTown) {
  engine::Log::SetEchoToStderr(false);
  testsupport::TempDir folder;
  engine::ApplicationOptions options;
  options.dataFolder = folder.path();
  engine::Application app(content::BuildScenes(), options);
  app.LoadScene(content::kGameLevelBuildIndex);
  app.Step(2);
  engine::Scene& scene = *app.scene();
  auto& manager = *scene.FindObjectOfType<PedestrianManager>();
  engine::GameObject& player = *scene.FindObjectOfType<GameManager>()->PlayerAktif[0];
  EXPECT_GT(manager.curPedestiansSpawned, 10) << "the street is walked from the start";

  // Along the avenue's kerb from the first store to the last one and back, 2 m/s.
  const float y = player.transform().position().y;
  int most = 0;
  for (int frame = 0; frame < 2 * 60 * 60; ++frame) {
    const float t = static_cast<float>(frame) / 60.0f;
    // The player goes from x = -54 to 54 in 54 s. Both formulas meet at 66 when t = 60, and the
    // cap below holds the player at 54 until t = 66, before the walk back to -54.
    const float x = t < 60.0f ? -54.0f + 2.0f * t : 66.0f - 2.0f * (t - 60.0f);
    player.transform().SetPosition({std::min(x, 54.0f), y, 4.0f});
    app.Step();
    const auto walkers = scene.FindObjectsOfType<Pedestrian>();
    // The manager's counter is compared with the pedestrians really present after each frame, so a
    // creation or removal that is missed or counted twice stops the test at once.
    ASSERT_EQ(static_cast<int>(walkers.size()), manager.curPedestiansSpawned) << "at " << t;
    most = std::max(most, manager.curPedestiansSpawned);
    if (frame % 30 == 0) {
      for (const Pedestrian* walker : walkers) {
        const Vec3 at = walker->transform().position();
        EXPECT_LT(OffTheWalkway(at, manager), 1.0f) << "at " << t << ": " << at.x << ", " << at.z;
      }
    }
  }
  // Equality covers both sides: the limit was reached at some point and was not exceeded after any
  // frame.
  EXPECT_EQ(most, manager.maxSpawnLimit);
  EXPECT_GT(manager.curPedestiansSpawned, 10);
}

}  // namespace
}  // namespace game::pedestrianstest
