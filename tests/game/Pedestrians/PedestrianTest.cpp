// The walker's rule: forward at its speed, turning towards its target about the vertical.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "engine/core/Transform.h"
#include "engine/render/Animator.h"
#include "game/Pedestrians/WalkerSystem.h"
#include "tests/game/Pedestrians/WalkersWorld.h"

namespace game::pedestrianstest {
namespace {

using engine::Vec3;

// Yaw is in degrees, with 0 facing +z. The object carries a Pedestrian and nothing else, so fields
// keep the component's own defaults until the caller sets them, which it does before the first
// Step. Callers place it at z = -50, well away from the walkway along z = 0.
Pedestrian& AddWalker(WalkersWorld& world, Vec3 at, float yaw) {
  engine::GameObject& object = world.scene().CreateObject("Walker");
  object.transform().SetPositionAndRotation(at, engine::QuatFromEuler({0.0f, yaw, 0.0f}));
  return object.AddComponent<Pedestrian>();
}

// The angle runs from +z towards +x, in degrees: a forward of (1, 0, 0) gives 90 and (-1, 0, 0)
// gives -90. Straight back can come out as 180 or -180, so compare results through DeltaAngle
// rather than directly.
float YawOf(const engine::Transform& t) {
  const Vec3 f = t.forward();
  return glm::degrees(std::atan2(f.x, f.z));
}

struct StraightCase {
  MovementType type;
  float walkSpeed, runSpeed;
  float metresPerSecond;
};

class StraightWalk : public testing::TestWithParam<StraightCase> {};

// With no target set the heading stays at yaw 0, so all movement must show up in z. Two seconds
// are 120 frames: 1.5 m/s gives 3 m and 4 m/s gives 8 m.
TEST_P(StraightWalk, GoesForwardAtTheSpeedOfItsMovementType) {
  const StraightCase& c = GetParam();
  WalkersWorld world;
  Pedestrian& walker = AddWalker(world, Vec3(0.0f, 0.0f, -50.0f), 0.0f);
  walker.movementType = c.type;
  walker.walkSpeed = c.walkSpeed;
  walker.runSpeed = c.runSpeed;
  world.Step();  // Start
  const Vec3 from = walker.transform().position();
  world.Seconds(2.0f);
  const Vec3 moved = walker.transform().position() - from;
  EXPECT_NEAR(moved.z, 2.0f * c.metresPerSecond, 1e-3f);
  EXPECT_NEAR(moved.x, 0.0f, 1e-4f);
  EXPECT_NEAR(moved.y, 0.0f, 1e-4f);
}

// In the rows with a zero speed the other speed is not zero, so reading the wrong field is caught:
// a WALK row that used runSpeed would move 8 m instead of none.
INSTANTIATE_TEST_SUITE_P(Speeds, StraightWalk,
                         testing::Values(StraightCase{MovementType::WALK, 1.5f, 4.0f, 1.5f},
                                         StraightCase{MovementType::RUN, 1.5f, 4.0f, 4.0f},
                                         StraightCase{MovementType::WALK, 0.0f, 4.0f, 0.0f},
                                         StraightCase{MovementType::RUN, 1.5f, 0.0f, 0.0f}));

struct TurnCase {
  const char* name;
  float rotationSpeed;
  Vec3 targetOffset;  // from the walker, which faces +z (yaw 0)
  float seconds;
  float expectedYaw;
};

class Turning : public testing::TestWithParam<TurnCase> {};

// Walking speed is zero so that the direction to the target stays constant while the walker turns;
// otherwise the expected yaw would drift as it moved.
TEST_P(Turning, TurnsAboutTheVerticalTowardsItsTarget) {
  const TurnCase& c = GetParam();
  WalkersWorld world;
  const Vec3 at{0.0f, 0.0f, -50.0f};
  Pedestrian& walker = AddWalker(world, at, 0.0f);
  walker.walkSpeed = 0.0f;  // turns on the spot
  walker.rotationSpeed = c.rotationSpeed;
  engine::GameObject& target = world.scene().CreateObject("Target");
  target.transform().SetPosition(at + c.targetOffset);
  walker.target = target;
  world.Step();
  world.Seconds(c.seconds);
  const engine::Transform& t = walker.transform();
  // DeltaAngle wraps around the circle, so a walker that ends at -179.9 still matches an expected
  // 180.
  EXPECT_NEAR(engine::DeltaAngle(c.expectedYaw, YawOf(t)), 0.0f, 1.0f) << c.name;
  // Only the heading changes: the walker stays upright whatever the height of the target.
  EXPECT_NEAR(t.up().y, 1.0f, 1e-4f) << c.name;
  EXPECT_NEAR(glm::length(t.position() - at), 0.0f, 1e-5f) << c.name;
}

// Expected yaws follow from the offset on the ground plane: (-10, -10) in x and z gives atan2(-10,
// -10), or -135 degrees. The high target keeps only its 3 m to the right, hence 90. A target at
// the walker's own position has no direction, and the heading must stay at 0.
INSTANTIATE_TEST_SUITE_P(
    Targets, Turning,
    testing::Values(TurnCase{"to the right", 5.0f, {10.0f, 0.0f, 0.0f}, 3.0f, 90.0f},
                    TurnCase{"behind, to the left", 5.0f, {-10.0f, 0.0f, -10.0f}, 4.0f, -135.0f},
                    TurnCase{"straight behind", 5.0f, {0.0f, 0.0f, -10.0f}, 4.0f, 180.0f},
                    TurnCase{"high above, to the right", 5.0f, {3.0f, 40.0f, 0.0f}, 3.0f, 90.0f},
                    TurnCase{"frozen heading", 0.0f, {10.0f, 0.0f, 0.0f}, 3.0f, 0.0f},
                    TurnCase{"target where it stands", 5.0f, {0.0f, 0.0f, 0.0f}, 3.0f, 0.0f}));

TEST(Turning, ABlendStepIsTheTurningFactorTimesTheFrameTime) {
  // A slow turner has gone only part of the way after a second: about 1 - (1 - k dt)^60 of it
  // in angle terms, far from done, and turning on.
  WalkersWorld world;
  Pedestrian& walker = AddWalker(world, Vec3(0.0f, 0.0f, -50.0f), 0.0f);
  walker.walkSpeed = 0.0f;
  walker.rotationSpeed = 0.5f;
  engine::GameObject& target = world.scene().CreateObject("Target");
  target.transform().SetPosition({10.0f, 0.0f, -50.0f});
  walker.target = target;
  world.Step();
  world.Seconds(1.0f);
  const float afterOne = YawOf(walker.transform());
  world.Seconds(1.0f);
  const float afterTwo = YawOf(walker.transform());
  // With k = 0.5 and dt = 1/60 a frame closes about 0.0083 of what is left. After 60 frames about
  // 0.605 remains, so roughly 36 of the 90 degrees are done; after 120 frames roughly 57. The
  // bounds are wide around these values but still exclude a turn that finishes or stalls.
  EXPECT_GT(afterOne, 20.0f);
  EXPECT_LT(afterOne, 50.0f);
  EXPECT_GT(afterTwo, afterOne + 10.0f);
  EXPECT_LT(afterTwo, 90.0f);
}

TEST(PedestrianStart, SetsMoveStateFromItsMovementType) {
  for (MovementType type : {MovementType::WALK, MovementType::RUN}) {
    WalkersWorld world;
    // Creating through a waypoint uses the manager's template, which has the Animator that
    // AddWalker's bare object lacks. The pedestrian can be found before any Step, which leaves
    // room to set movementType before Start reads it.
    world.manager().waypointObjects.front()->GetComponent<Waypoint>()->Instatiate_Pedestrian();
    Pedestrian& walker = *world.walkers().front();
    walker.movementType = type;
    world.Step();
    ASSERT_TRUE(walker.anim);
    EXPECT_EQ(walker.anim->GetInteger("MoveState"), type == MovementType::WALK ? 1 : 2);
  }
}

enum class Pause { DisableComponent, DeactivateObject, Destroy };

struct PauseCase {
  const char* name;
  Pause pause;
};

class WalkingPause : public testing::TestWithParam<PauseCase> {};

// Each way of stopping a walker must take it out of WalkerSystem's count, and the two reversible
// ones must put it back. Counts are compared with the one taken after the first Step, when the
// walker is already registered.
TEST_P(WalkingPause, OnlyAnEnabledWalkerWalksAndADestroyedOneLeavesTheSystem) {
  const PauseCase& c = GetParam();
  WalkersWorld world;
  Pedestrian& walker = AddWalker(world, Vec3(0.0f, 0.0f, -50.0f), 0.0f);
  walker.walkSpeed = 1.0f;
  world.Step();
  const auto& walkers = world.scene().System<WalkerSystem>();
  const std::size_t registered = walkers.walkerCount();
  // Stays empty for Destroy. The test returns on that before it touches walker again, since the
  // reference is no longer valid once the object has been removed.
  std::function<void()> resume;
  switch (c.pause) {
    case Pause::DisableComponent:
      walker.SetEnabled(false);
      resume = [&] { walker.SetEnabled(true); };
      break;
    case Pause::DeactivateObject:
      walker.gameObject().SetActive(false);
      resume = [&] { walker.gameObject().SetActive(true); };
      break;
    case Pause::Destroy:
      world.scene().Destroy(walker.gameObject());
      break;
  }
  world.Step();  // a destroyed walker is removed at the frame's end
  EXPECT_EQ(walkers.walkerCount(), registered - 1) << c.name;
  if (!resume) return;
  const Vec3 stopped = walker.transform().position();
  world.Seconds(1.0f);
  EXPECT_EQ(walker.transform().position(), stopped) << c.name;
  resume();
  // Checked before another Step, so resuming has to register the walker at once and not on the
  // next frame.
  EXPECT_EQ(walkers.walkerCount(), registered) << c.name;
  world.Seconds(1.0f);
  // One second at 1 m/s is 1 m. Time spent paused must not be made up, which would give about 2 m.
  EXPECT_NEAR(walker.transform().position().z - stopped.z, 1.0f, 1e-3f) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Pauses, WalkingPause,
                         testing::Values(PauseCase{"component disabled", Pause::DisableComponent},
                                         PauseCase{"object deactivated", Pause::DeactivateObject},
                                         PauseCase{"destroyed", Pause::Destroy}));

}  // namespace
}  // namespace game::pedestrianstest
