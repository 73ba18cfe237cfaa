// Customers find their way round fixtures and through doorways on the store floor's grid,
// and where nothing is in the way, or they stand or queue, walk by the walker's own rule.

#include "game/Customers/CustomerSteering.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "game/Common/Tags.h"
#include "game/Customers/StoreFloor.h"
#include "game/GameLevel/MarketKapi.h"
#include "game/Pedestrians/Pedestrian.h"
#include "tests/support/TestWorld.h"

namespace game {
namespace {

using engine::GameObject;
using engine::Vec3;

constexpr float kWalkSpeed = 1.3f;  // a customer's, as the shelf visits set it
constexpr float kRotationSpeed = 10.0f;
constexpr float kTargetReach = 0.4f;  // half the width of a customer point's trigger
// 1800 frames, 30 seconds at 60 a second. At 1.3 m/s that is 39 m, far more than the store's 19 m
// diagonal, so running out means the customer is stuck.
constexpr int kFramesAtMost = 60 * 30;
// Two bodies of 0.3 m radius, give or take the turn of a side-step.
constexpr float kBodiesApart = 0.55f;

struct Box {
  Vec3 centre;
  Vec3 size;
  float yaw = 0.0f;
  // Turns the point into the box's own frame and tests it there, so a turned shelf is judged by
  // its real outline. Height is left out, and a point exactly on an edge is outside. Only the
  // customer's centre is tested, not the width of its body.
  bool Contains(Vec3 p) const {
    const Vec3 local = glm::inverse(engine::QuatFromEuler({0.0f, yaw, 0.0f})) * (p - centre);
    return std::abs(local.x) < size.x / 2 && std::abs(local.z) < size.z / 2;
  }
};

// A bare 15 x 12 m store from the origin: the interior volume, a walls object and the floor;
// fixtures stand as the game places them, tagged, with their obstacle volume as a child.
class SteeringWorld {
 public:
  SteeringWorld() : store_(world_.scene().CreateObject("Store")) {
    GameObject& interior = world_.scene().CreateObject("MarketKapi", &store_.transform());
    interior.transform().SetPosition({7.5f, 1.5f, 6.0f});
    auto& zone = interior.AddComponent<engine::BoxCollider>();
    zone.SetTrigger(true);
    zone.SetSize({15.0f, 3.0f, 12.0f});
    interior.AddComponent<MarketKapi>();
    walls_ = &world_.scene().CreateObject("Walls", &store_.transform());
    store_.AddComponent<StoreFloor>().walls = engine::Ref<GameObject>(*walls_);
  }

  engine::Scene& scene() { return world_.scene(); }
  void Step(int frames = 1) { world_.Step(frames); }
  StoreFloor& floor() { return *store_.GetComponent<StoreFloor>(); }

  // The root carries the pose and the child the collider, at no offset, so the solid matches the
  // box noted for the check. A fixture added after the first step is followed by
  // StoreFloor::RebuildAll in the test that does so.
  void AddFixture(const Box& box) {
    GameObject& root = scene().CreateObject("Fixture", &store_.transform());
    root.SetTag(tags::KayitNesne);
    root.transform().SetPositionAndRotation(box.centre,
                                            engine::QuatFromEuler({0.0f, box.yaw, 0.0f}));
    GameObject& trim = scene().CreateObject("Trim", &root.transform());
    trim.SetTag(tags::EngelArea);
    auto& solid = trim.AddComponent<engine::BoxCollider>();
    solid.SetSize(box.size);
    obstacles_.push_back(box);
  }
  // Only centre and size reach the collider while Contains also applies the yaw, so a wall's yaw
  // must stay 0.
  void AddWall(const Box& box) {
    GameObject& part = scene().CreateObject("Wall", &walls_->transform());
    part.transform().SetPosition(box.centre);
    part.AddComponent<engine::BoxCollider>().SetSize(box.size);
    obstacles_.push_back(box);
  }
  const std::vector<Box>& obstacles() const { return obstacles_; }

  // Without steering the customer is a plain Pedestrian, which serves as the yardstick for the
  // steered one. Each call makes its own target object, a bare point with no trigger; arrival is
  // judged by distance.
  Pedestrian& AddCustomer(Vec3 at, float yaw, Vec3 target, bool steered = true) {
    GameObject& body = scene().CreateObject(steered ? "Customer" : "Unsteered");
    body.transform().SetPositionAndRotation(at, engine::QuatFromEuler({0.0f, yaw, 0.0f}));
    auto& walker = body.AddComponent<Pedestrian>();
    walker.walkSpeed = kWalkSpeed;
    walker.rotationSpeed = kRotationSpeed;
    GameObject& point = scene().CreateObject("Target");
    point.transform().SetPosition(target);
    walker.target = engine::Ref<GameObject>(point);
    if (steered) body.AddComponent<CustomerSteering>();
    return walker;
  }

 private:
  // Declared before the store reference, which is initialised from this world's scene.
  testsupport::TestWorld world_;
  GameObject& store_;
  GameObject* walls_ = nullptr;
  std::vector<Box> obstacles_;
};

// The last two flags latch: one frame inside a box or with a detour is enough. When the frames run
// out, reached stays false.
struct Walk {
  bool reached = false;
  bool enteredAnObstacle = false;
  bool detoured = false;
};

// Frames until the customer is at its target's trigger, watching it never stands in a box.
Walk WalkToTarget(SteeringWorld& world, Pedestrian& walker) {
  Walk walk;
  const Vec3 target = walker.target->transform().position();
  for (int frame = 0; frame < kFramesAtMost && !walk.reached; ++frame) {
    world.Step();
    const Vec3 at = walker.transform().position();
    for (const Box& box : world.obstacles()) walk.enteredAnObstacle |= box.Contains(at);
    walk.detoured |= walker.detour.has_value();
    walk.reached =
        std::abs(at.x - target.x) < kTargetReach && std::abs(at.z - target.z) < kTargetReach;
  }
  return walk;
}

struct WayCase {
  const char* name;
  std::vector<Box> fixtures;
  std::vector<Box> walls;
  Vec3 from;
  float yaw;
  Vec3 to;
};

class WayAround : public testing::TestWithParam<WayCase> {};

TEST_P(WayAround, ReachesItsTargetWithoutEnteringAFixtureOrAWall) {
  const WayCase& c = GetParam();
  SteeringWorld world;
  for (const Box& box : c.fixtures) world.AddFixture(box);
  for (const Box& box : c.walls) world.AddWall(box);
  Pedestrian& walker = world.AddCustomer(c.from, c.yaw, c.to);
  const Walk walk = WalkToTarget(world, walker);
  EXPECT_TRUE(walk.reached) << c.name;
  EXPECT_FALSE(walk.enteredAnObstacle) << c.name;
  // Without a detour the layout was not in the way, and the two checks above would have proved
  // nothing.
  EXPECT_TRUE(walk.detoured) << c.name;
}

// Covers x 5 to 10 and z 5 to 6, squarely across a walk along x = 7.5, with 5 m free at either
// end.
const Box kShelf{{7.5f, 0.9f, 5.5f}, {5.0f, 1.8f, 1.0f}};

// The two shelves leave a gap from x = 7 to 8.5, and the partitions a doorway from 6.5 to 8.5, so
// the customer at x = 2 has to swing over to get through. Tests are named by index because the
// case names hold spaces, which GoogleTest does not accept in a test name.
INSTANTIATE_TEST_SUITE_P(
    Layouts, WayAround,
    testing::Values(
        WayCase{
            "a shelf across the way", {kShelf}, {}, {7.5f, 0.0f, 1.5f}, 0.0f, {7.5f, 0.0f, 10.0f}},
        WayCase{"a turned shelf",
                {{{7.5f, 0.9f, 5.5f}, {5.0f, 1.8f, 1.0f}, 30.0f}},
                {},
                {7.5f, 0.0f, 1.5f},
                0.0f,
                {7.5f, 0.0f, 10.0f}},
        WayCase{"facing away from its target",
                {kShelf},
                {},
                {7.5f, 0.0f, 1.5f},
                180.0f,
                {7.5f, 0.0f, 10.0f}},
        WayCase{
            "two shelves and a gap between them",
            {{{4.0f, 0.9f, 5.5f}, {6.0f, 1.8f, 1.0f}}, {{11.5f, 0.9f, 5.5f}, {6.0f, 1.8f, 1.0f}}},
            {},
            {2.0f, 0.0f, 2.0f},
            90.0f,
            {13.0f, 0.0f, 9.0f}},
        WayCase{"a partition with a doorway",
                {},
                {{{3.25f, 1.5f, 7.0f}, {6.5f, 3.0f, 0.15f}},
                 {{11.75f, 1.5f, 7.0f}, {6.5f, 3.0f, 0.15f}}},
                {2.0f, 0.0f, 3.0f},
                0.0f,
                {2.0f, 0.0f, 10.5f}}),
    [](const auto& info) { return std::to_string(info.index); });

TEST(CustomerSteering, WalksAroundAFixturePlacedWhileItWalks) {
  SteeringWorld world;
  Pedestrian& walker = world.AddCustomer({7.5f, 0.0f, 1.5f}, 0.0f, {7.5f, 0.0f, 10.0f});
  world.Step(30);
  // With no fixture yet the way is clear, so any later detour comes from the shelf. At 60 frames a
  // second it has walked at most 0.65 m and is still well short of z = 5.
  ASSERT_FALSE(walker.detour.has_value());
  world.AddFixture(kShelf);
  StoreFloor::RebuildAll(world.scene());
  const Walk walk = WalkToTarget(world, walker);
  EXPECT_TRUE(walk.reached);
  EXPECT_FALSE(walk.enteredAnObstacle);
  EXPECT_TRUE(walk.detoured);
}

TEST(CustomerSteering, SwitchedOffMidWayLeavesNoDetourBehind) {
  SteeringWorld world;
  world.AddFixture(kShelf);
  Pedestrian& walker = world.AddCustomer({7.5f, 0.0f, 1.5f}, 0.0f, {7.5f, 0.0f, 10.0f});
  world.Step(10);
  ASSERT_TRUE(walker.detour.has_value());
  walker.gameObject().GetComponent<CustomerSteering>()->SetEnabled(false);
  // Checked before another step: switching off must clear the detour at once, since no steering
  // would be left to end it. The step after it shows that none comes back.
  EXPECT_FALSE(walker.detour.has_value());
  world.Step();
  EXPECT_FALSE(walker.detour.has_value());
}

struct BodyCase {
  const char* name;
  Vec3 otherAt;
  float otherSpeed;
  Vec3 target;  // the walker's
  bool sideSteps;
};

class OtherCustomers : public testing::TestWithParam<BodyCase> {};

// A walker heading up the floor meets a customer who stands, or dawdles the same way, in its
// line: it passes without their bodies meeting, unless that customer is where it is going.
TEST_P(OtherCustomers, AreSideSteppedWhenSlowerAndNotAtTheTarget) {
  const BodyCase& c = GetParam();
  SteeringWorld world;
  Pedestrian& other = world.AddCustomer(c.otherAt, 0.0f, {7.5f, 0.0f, 11.0f});
  // At 0.4 m/s the dawdler is caught up at 0.9 m/s, so its 1.5 m lead lasts under two seconds.
  other.walkSpeed = c.otherSpeed;
  Pedestrian& walker = world.AddCustomer({7.55f, 0.0f, 1.5f}, 0.0f, c.target);
  float closest = 100.0f;
  bool reached = false;
  bool detoured = false;
  for (int frame = 0; frame < kFramesAtMost && !reached; ++frame) {
    world.Step();
    const Vec3 a = walker.transform().position();
    const Vec3 b = other.transform().position();
    closest = std::min(closest, std::hypot(a.x - b.x, a.z - b.z));
    detoured |= walker.detour.has_value();
    reached =
        std::abs(a.x - c.target.x) < kTargetReach && std::abs(a.z - c.target.z) < kTargetReach;
  }
  EXPECT_TRUE(reached) << c.name;
  EXPECT_EQ(detoured, c.sideSteps) << c.name;
  // Distance is checked only for a side-step. In the last case the other stands on the target, and
  // arriving within 0.4 m of it on each axis can bring the two closer than 0.55 m.
  if (c.sideSteps) {
    EXPECT_GE(closest, kBodiesApart) << c.name;
  }
  // A standing customer has to stay put exactly; being passed must not push it.
  if (c.otherSpeed == 0.0f) {
    EXPECT_EQ(other.transform().position(), c.otherAt) << c.name;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OtherCustomers,
    testing::Values(
        BodyCase{"standing in the way", {7.5f, 0.0f, 5.0f}, 0.0f, {7.5f, 0.0f, 10.0f}, true},
        BodyCase{"dawdling the same way", {7.5f, 0.0f, 3.0f}, 0.4f, {7.5f, 0.0f, 10.0f}, true},
        BodyCase{"waiting on the walker's target",
                 {7.5f, 0.0f, 10.0f},
                 0.0f,
                 {7.5f, 0.0f, 10.0f},
                 false}),
    [](const auto& info) { return std::to_string(info.index); });

struct AloneCase {
  const char* name;
  Vec3 from;
  float walkSpeed, rotationSpeed;
};

class LeftAlone : public testing::TestWithParam<AloneCase> {};

// Side by side with a twin that has no steering, the customer moves and turns exactly alike.
TEST_P(LeftAlone, MovesExactlyAsTheWalkerRuleSays) {
  const AloneCase& c = GetParam();
  SteeringWorld world;
  world.AddFixture(kShelf);
  const Vec3 target{7.5f, 0.0f, 10.0f};
  // Both start from the same spot and heading, 20 degrees, so the walker's rule has the same input
  // for each.
  Pedestrian& steered = world.AddCustomer(c.from, 20.0f, target);
  Pedestrian& twin = world.AddCustomer(c.from, 20.0f, target, false);
  for (Pedestrian* walker : {&steered, &twin}) {
    walker->walkSpeed = c.walkSpeed;
    walker->rotationSpeed = c.rotationSpeed;
  }
  for (int frame = 0; frame < 120; ++frame) {
    world.Step();
    // Compared in every frame and without tolerance, so the smallest difference stops the test at
    // the frame where it appears.
    ASSERT_FALSE(steered.detour.has_value()) << c.name << ", frame " << frame;
    ASSERT_EQ(steered.transform().position(), twin.transform().position()) << c.name;
    ASSERT_EQ(steered.transform().rotation(), twin.transform().rotation()) << c.name;
  }
}

// Each row has another reason not to detour: the line from (2, 7) runs past the shelf's far edge
// at z = 6, a customer with walk speed 0 stands, one with rotation speed 0 queues, and z = -6 lies
// outside the store's volume. In the last three the shelf does block the straight line.
INSTANTIATE_TEST_SUITE_P(
    Cases, LeftAlone,
    testing::Values(AloneCase{"a clear line to its target", {2.0f, 0.0f, 7.0f}, 1.3f, 10.0f},
                    AloneCase{"standing behind a shelf", {7.5f, 0.0f, 1.5f}, 0.0f, 10.0f},
                    AloneCase{"moving up in a queue", {7.5f, 0.0f, 1.5f}, 0.7f, 0.0f},
                    AloneCase{"outside the store", {7.5f, 0.0f, -6.0f}, 1.3f, 10.0f}),
    [](const auto& info) { return std::to_string(info.index); });

}  // namespace
}  // namespace game
