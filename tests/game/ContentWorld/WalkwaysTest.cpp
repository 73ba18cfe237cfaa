// The town's walkways and the people on them, as content.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <tuple>

#include "content/GameLevel/People.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Animator.h"
#include "game/GameLevel/GameManager.h"
#include "game/Pedestrians/MoveStateAnimator.h"
#include "game/Pedestrians/Pedestrian.h"
#include "game/Pedestrians/PedestrianManager.h"
#include "game/Pedestrians/PedestrianSpawner.h"
#include "game/Pedestrians/Waypoint.h"
#include "tests/game/ContentWorld/ContentWorld.h"

namespace contentworld {
namespace {

using engine::GameObject;
using engine::Vec3;

class WalkwaysTest : public ::testing::Test {
 protected:
  void SetUp() override {
    world.BuildTown();
    // These tests query the physics without stepping it first, so the colliders' positions have to
    // be brought up to date here.
    world.physics().SyncTransforms();
  }
  game::PedestrianManager& pedestrians() {
    return *world.scene().FindObjectOfType<game::PedestrianManager>();
  }
  std::vector<game::Waypoint*> waypoints() {
    return world.scene().FindObjectsOfType<game::Waypoint>();
  }

  ContentWorld world;
};

// Since each waypoint is the predecessor of its own successor, no two share a successor, and
// following nextWaypoint leads back to the start. Several separate loops are allowed.
TEST_F(WalkwaysTest, EveryWaypointIsALinkOfAClosedChain) {
  const auto all = waypoints();
  EXPECT_GE(all.size(), 60u);
  // The manager's list is compared with the scene by count, so a waypoint left out of it is
  // noticed.
  EXPECT_EQ(pedestrians().waypointObjects.size(), all.size());
  for (game::Waypoint* w : all) {
    ASSERT_TRUE(w->nextWaypoint && w->preWaypoint) << w->gameObject().name();
    EXPECT_EQ(w->nextWaypoint->preWaypoint.get(), w) << w->gameObject().name();
    EXPECT_EQ(w->manager.get(), &pedestrians());
    EXPECT_TRUE(w->gameObject().CompareTag("Waypoint"));
  }
}

TEST_F(WalkwaysTest, WaypointsAndTheWayBetweenThemAreClearOfWallsTreesAndLamps) {
  engine::PhysicsWorld& physics = world.physics();
  for (game::Waypoint* w : waypoints()) {
    const Vec3 at = w->transform().position();
    // A person's body from the knees up: the ground itself is below it.
    EXPECT_TRUE(physics.OverlapBox(at + Vec3(0.0f, 1.0f, 0.0f), {0.3f, 0.7f, 0.3f}).empty())
        << w->gameObject().name() << " at " << at.x << ", " << at.z;
    const Vec3 next = w->nextWaypoint->transform().position();
    for (float height : {0.4f, 1.0f, 1.6f}) {
      // Nine rays per link, at three heights and three sideways offsets, sweep a strip 0.6 wide.
      // Each waypoint checks the way to its successor, so every link is covered once.
      for (float side : {-0.3f, 0.0f, 0.3f}) {
        const Vec3 along = glm::normalize(next - at);
        // Swapping x and z with one sign changed gives the sideways direction: walking along (1,
        // 0, 0) shifts along (0, 0, 1).
        const Vec3 offset = Vec3(-along.z, 0.0f, along.x) * side + Vec3(0.0f, height, 0.0f);
        // The ray ends at the next waypoint, so a wall beyond a corner does not count as being in
        // the way.
        EXPECT_FALSE(physics.Raycast(at + offset, along, glm::length(next - at)))
            << "from " << w->gameObject().name() << " at " << at.x << ", " << at.z;
      }
    }
  }
}

// The zone rides on the marker that follows the player on foot and driving, a moving body.
TEST_F(WalkwaysTest, TheSpawnZoneTravelsWithThePlayerAndTheLimitIsForty) {
  auto* spawner = world.scene().FindObjectOfType<game::PedestrianSpawner>();
  ASSERT_NE(spawner, nullptr);
  ASSERT_TRUE(world.manager().PAracKonum);
  EXPECT_TRUE(spawner->transform().IsChildOf(world.manager().PAracKonum->transform()));
  EXPECT_NE(spawner->gameObject().GetComponent<engine::Collider>()->attachedRigidbody(), nullptr);
  EXPECT_EQ(spawner->pediSystemManager.get(), &pedestrians());
  EXPECT_EQ(pedestrians().maxSpawnLimit, 40);
}

TEST_F(WalkwaysTest, PedestriansArePeopleOfSixLooksAtLeast) {
  std::set<std::tuple<float, float, float, float>> looks;
  // Starting values outside the range of human heights, so that the first look replaces both.
  float shortest = 10.0f, tallest = 0.0f;
  for (const content::people::PersonLook& look : content::people::Looks()) {
    // Two looks count as one when skin red, hair red, top green and height all agree; a difference
    // in any one of them makes a new look.
    looks.insert({look.skin.r, look.hair.r, look.top.g, look.height});
    shortest = std::min(shortest, look.height);
    tallest = std::max(tallest, look.height);
  }
  EXPECT_GE(looks.size(), 6u);
  EXPECT_GE(tallest - shortest, 0.15f);

  ASSERT_GE(pedestrians().pedestrians.size(), 6u);
  for (const engine::Template* recipe : pedestrians().pedestrians) {
    ASSERT_NE(recipe, nullptr);
    GameObject& person = world.Spawn(*recipe);
    EXPECT_TRUE(person.CompareTag("Pedestrian"));
    EXPECT_NE(person.GetComponent<game::Pedestrian>(), nullptr);
    auto* poser = person.GetComponent<game::MoveStateAnimator>();
    ASSERT_NE(poser, nullptr);
    // Each reference must be filled in on the spawned person, since the poser works on these parts
    // of its body.
    EXPECT_TRUE(poser->anim && poser->body && poser->leftArm && poser->rightArm && poser->leftLeg &&
                poser->rightLeg);
    std::set<std::string> parts;
    // Gathers the names of everything below this person. Names occurring twice, such as a pair of
    // hands, collapse into one entry, so this shows that a part exists but not how many there are.
    for (const auto& object : world.scene().objects()) {
      if (object->transform().IsChildOf(person.transform())) parts.insert(object->name());
    }
    for (const char* part : {"Head", "Hair", "Torso", "Hand", "Shoe", "LeftArm", "RightLeg"}) {
      EXPECT_TRUE(parts.contains(part)) << recipe->name() << " has no " << part;
    }
  }
}

}  // namespace
}  // namespace contentworld
