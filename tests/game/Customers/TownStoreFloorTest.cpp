// The floor grid of a store in the real town: its walls, doorways and stock room, and the
// fixtures the player places, once the game level has started.

#include <gtest/gtest.h>

#include <memory>

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider.h"
#include "game/Common/Tags.h"
#include "game/Customers/CustomerSteering.h"
#include "game/Customers/StoreFloor.h"
#include "game/GameLevel/GameManager.h"
#include "game/Pedestrians/Pedestrian.h"
#include "tests/game/GameLevel/LaunchGame.h"
#include "tests/support/TempDir.h"

namespace game {
namespace {

using engine::Vec3;

// Launches the whole game for each test and works on the first store only. Positions are given in
// that store's own space and turned into world points by At, so the cases hold wherever the store
// stands and whichever way it faces.
class TownStoreFloor : public testing::Test {
 protected:
  void SetUp() override {
    engine::Log::SetEchoToStderr(false);
    app_ = gametest::LaunchGame(data_.path());
  }
  void TearDown() override { app_->Quit(); }

  // Looked up afresh on each call and dereferenced unchecked, so a game level with a manager must
  // be running.
  GameManager& manager() { return *app_->scene()->FindObjectOfType<GameManager>(); }
  engine::GameObject& store() { return *manager().Magazalar.at(0); }
  StoreFloor& floor() { return *store().GetComponent<StoreFloor>(); }
  // A point in the store's own space: x across the front, z into the store from the door.
  Vec3 At(float x, float z) { return store().transform().TransformPoint({x, 0.0f, z}); }

  // Declared before app_ and so destroyed after it: the folder outlives the application that was
  // given its path.
  testsupport::TempDir data_;
  std::unique_ptr<engine::Application> app_;
};

// Coordinates are in the store's space. A negative z lies outside, in front of the door.
struct LineCase {
  const char* name;
  float fromX, fromZ, toX, toZ;
  bool blocked;
};

// TownStoreFloor already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class TownStoreLines : public TownStoreFloor, public testing::WithParamInterface<LineCase> {};

TEST_P(TownStoreLines, WallsBlockAndDoorwaysLetThrough) {
  const LineCase& c = GetParam();
  // A grid with nothing blocked would pass every row that expects a clear line, so it is ruled out
  // first.
  ASSERT_GT(floor().BlockedCells(), 0);
  EXPECT_EQ(floor().LineBlocked(At(c.fromX, c.fromZ), At(c.toX, c.toZ)), c.blocked) << c.name;
}

// The blocked rows have open counterparts: the front is crossed at x 0 through the door and at x
// -5 through the window, and the stock room is entered at x 6.7 through its door and at z 12
// through its wall.
INSTANTIATE_TEST_SUITE_P(
    Lines, TownStoreLines,
    testing::Values(
        LineCase{"in through the main door", 0.0f, -2.0f, 0.0f, 8.0f, false},
        LineCase{"across the empty sales floor", -7.0f, 2.0f, 3.0f, 12.0f, false},
        LineCase{"out through the shop window", -5.0f, 3.0f, -5.0f, -2.0f, true},
        LineCase{"out through the side wall", -7.0f, 5.0f, -12.0f, 5.0f, true},
        LineCase{"into the stock room through its wall", 2.0f, 12.0f, 7.0f, 12.0f, true},
        LineCase{"into the stock room through its door", 6.7f, 8.0f, 6.7f, 12.5f, false}),
    [](const auto& info) { return std::to_string(info.index); });

TEST_F(TownStoreFloor, APlacedOrRemovedFixtureRebuildsTheFloor) {
  const Vec3 front = At(0.0f, 3.0f);
  const Vec3 back = At(0.0f, 10.0f);
  ASSERT_FALSE(floor().LineBlocked(front, back));
  const int before = floor().layoutVersion;
  // As the game places one: a display shelf across the way, turned a little, then the
  // target points are rebuilt.
  engine::GameObject& shelf =
      app_->scene()->Instantiate(*manager().MagazaNesne.at(0), &store().transform(), At(0.0f, 6.0f),
                                 engine::QuatFromEuler({0.0f, 15.0f, 0.0f}));
  // This call is what makes the floor take in the new shelf, hence the version check straight
  // after it.
  manager().MusteriKonumlariUret();
  EXPECT_GT(floor().layoutVersion, before);
  EXPECT_TRUE(floor().LineBlocked(front, back));
  // The straight line is blocked but a way round must remain, and it has to end exactly at the
  // goal.
  const std::vector<Vec3> path = floor().grid().FindPath(front, back);
  ASSERT_FALSE(path.empty());
  EXPECT_EQ(path.back(), back);

  app_->scene()->Destroy(shelf);
  // Lets a frame pass after Destroy, so that the shelf is gone before the target points are
  // rebuilt.
  app_->Step();
  manager().MusteriKonumlariUret();
  EXPECT_FALSE(floor().LineBlocked(front, back));
}

// The yaw is in degrees on top of the store's own rotation: 0 faces into the store and 180 faces
// the street.
struct TownWalkCase {
  const char* name;
  float fromX, fromZ, yaw, toX, toZ;
  bool shelfInTheWay;  // a display shelf placed across the middle of the sales floor
};

class TownStoreWalks : public TownStoreFloor, public testing::WithParamInterface<TownWalkCase> {};

// A customer as the game makes one walks in the town's store: never into a wall, a partition
// or a fixture, and out of the store only through its door.
TEST_P(TownStoreWalks, KeepToTheFloorAndLeaveThroughTheDoor) {
  const TownWalkCase& c = GetParam();
  engine::Scene& scene = *app_->scene();
  if (c.shelfInTheWay) {
    scene.Instantiate(*manager().MagazaNesne.at(0), &store().transform(), At(0.0f, 6.0f),
                      store().transform().rotation());
    manager().MusteriKonumlariUret();
  }
  std::vector<engine::Aabb> solid;
  for (const engine::Collider* part : floor().walls->GetComponentsInChildren<engine::Collider>()) {
    if (!part->isTrigger()) solid.push_back(part->bounds());
  }
  // Runs after the shelf has been placed, so its boxes are among those to keep out of. Only parts
  // tagged EngelArea count, since a fixture's other colliders need not be obstacles.
  for (engine::GameObject* fixture : scene.FindGameObjectsWithTag(tags::KayitNesne)) {
    for (const engine::Collider* part : fixture->GetComponentsInChildren<engine::Collider>(true)) {
      if (part->gameObject().CompareTag(tags::EngelArea)) solid.push_back(part->bounds());
    }
  }
  engine::GameObject& target = scene.CreateObject("Target");
  target.transform().SetPosition(At(c.toX, c.toZ));
  engine::GameObject& body = scene.CreateObject("Customer");
  body.transform().SetPositionAndRotation(
      At(c.fromX, c.fromZ),
      store().transform().rotation() * engine::QuatFromEuler({0.0f, c.yaw, 0.0f}));
  auto& walker = body.AddComponent<Pedestrian>();
  walker.walkSpeed = 1.3f;
  walker.rotationSpeed = 10.0f;
  walker.target = engine::Ref<engine::GameObject>(target);
  body.AddComponent<CustomerSteering>();

  bool reached = false;
  // At most 2400 frames, so a walker that gets stuck fails the check below and does not hang the
  // test.
  for (int frame = 0; frame < 60 * 40 && !reached; ++frame) {
    app_->Step();
    const Vec3 at = body.transform().position();
    for (const engine::Aabb& box : solid) {
      // Tested at a fixed height of 1 m, so parts wholly above or below that height do not count.
      // The first frame inside a box ends the test.
      ASSERT_FALSE(box.Contains({at.x, 1.0f, at.z})) << c.name << ", frame " << frame;
    }
    const Vec3 local = store().transform().InverseTransformPoint(at);
    // Near enough is 0.4 m along each of the store's axes, measured in its own space.
    reached = std::abs(local.x - c.toX) < 0.4f && std::abs(local.z - c.toZ) < 0.4f;
  }
  EXPECT_TRUE(reached) << c.name;
}

// In each walk something stands on the direct way: the shelf at z 6, the shop front away from the
// door, or the stock room's wall. Walking straight at the target would therefore fail.
INSTANTIATE_TEST_SUITE_P(Walks, TownStoreWalks,
                         testing::Values(TownWalkCase{"round a shelf across the floor", 0.0f, 2.0f,
                                                      0.0f, 0.0f, 10.0f, true},
                                         TownWalkCase{"out to the street past the shop window",
                                                      -6.0f, 5.0f, 180.0f, -7.5f, -2.5f, false},
                                         TownWalkCase{"into the stock room past its wall", 0.0f,
                                                      5.0f, 90.0f, 8.0f, 12.5f, false}),
                         [](const auto& info) { return std::to_string(info.index); });

}  // namespace
}  // namespace game
