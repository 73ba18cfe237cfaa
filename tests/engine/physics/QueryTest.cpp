/*
 * Checks the physics world's questions about space: raycasts, box and sphere overlaps, and the
 * bounds and fields of colliders. Queries answer from the world as last stepped or synced, so most
 * tests set up objects, change something, run a Frame and then ask; a collider just added is found
 * without one. The parameterized suites let a collider settle for a few frames before changing it,
 * to show that a still object is picked up again. Expected distances follow from box faces, half a
 * size away from the centre.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "tests/engine/physics/PhysicsFixture.h"

namespace physicstest {
namespace {

using engine::Collider;
using engine::GameObject;
using engine::Quat;
using engine::RaycastHit;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

const Vec3 kForward{0.0f, 0.0f, 1.0f};

void ExpectNear(Vec3 actual, Vec3 expected, float tolerance = 1e-3f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

using QueryTest = PhysicsFixture;

TEST_F(QueryTest, RaycastFindsTheNearestSolid) {
  auto& far = Box("Far", Vec3(0.0f, 0.0f, 10.0f), Vec3(1.0f));
  auto& near = Box("Near", Vec3(0.0f, 0.0f, 5.0f), Vec3(1.0f));
  // The trigger is nearest to the origin, so the first ray must pass through it to reach Near at 5
  // - 0.5 = 4.5.
  auto& zone = Box("Zone", Vec3(0.0f, 0.0f, 3.0f), Vec3(1.0f), true);
  RaycastHit hit;
  ASSERT_TRUE(physics().Raycast(Vec3(0.0f), kForward, 100.0f, &hit));
  EXPECT_EQ(hit.collider, &near);
  EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);
  ExpectNear(hit.point, Vec3(0.0f, 0.0f, 4.5f));
  ExpectNear(hit.normal, Vec3(0.0f, 0.0f, -1.0f));

  // With a direction of length 3 the distance is still in metres: the zone's face is at 3 - 0.5 =
  // 2.5, not a third of that.
  ASSERT_TRUE(physics().Raycast(Vec3(0.0f), kForward * 3.0f, 100.0f, &hit, true));
  EXPECT_EQ(hit.collider, &zone) << "triggers when asked; the direction need not be unit";
  EXPECT_NEAR(hit.distance, 2.5f, 1e-3f);

  // Near's face is at 4.5, just beyond the ray's 4 m. The zone lies within reach but does not
  // count unless triggers are asked for.
  EXPECT_FALSE(physics().Raycast(Vec3(0.0f), kForward, 4.0f)) << "out of reach";
  ASSERT_TRUE(physics().Raycast(Vec3(0.0f, 0.0f, 20.0f), -kForward, 100.0f, &hit));
  EXPECT_EQ(hit.collider, &far);
}

// Wheels and cameras cast rays at the town's ground, a box kilometres wide: it is hit exactly,
// turned or not, however far from its middle; a ray that starts inside it does not hit it.
TEST_F(QueryTest, RaycastHitsAHugeBoxExactly) {
  auto& ground = Box("Ground", Vec3(0.0f, -0.5f, 0.0f), Vec3(3000.0f, 1.0f, 3000.0f));
  // Stands at x = 40, out of the way of the rays at x = 3 that test the ground.
  Box("Slab", Vec3(40.0f, 2.0f, 0.0f), Vec3(4.0f, 1.0f, 4.0f))
      .transform()
      .SetEulerAngles(Vec3(0.0f, 0.0f, 30.0f));
  Frame();
  // The ground reaches 1500 m from its middle, so the last ray comes down 100 m from the edge.
  for (float z : {0.0f, 120.0f, 1400.0f}) {
    RaycastHit hit;
    ASSERT_TRUE(physics().Raycast(Vec3(3.0f, 0.52f, z), Vec3(0, -1, 0), 1.0f, &hit)) << z;
    EXPECT_EQ(hit.collider, &ground);
    // A tolerance of a hundredth of a millimetre, on a box 3 km wide.
    EXPECT_NEAR(hit.point.y, 0.0f, 1e-5f) << z;
    EXPECT_NEAR(hit.distance, 0.52f, 1e-5f) << z;
    ExpectNear(hit.normal, Vec3(0, 1, 0), 1e-5f);
  }
  RaycastHit tilted;
  ASSERT_TRUE(physics().Raycast(Vec3(40.0f, 10.0f, 0.0f), Vec3(0, -1, 0), 20.0f, &tilted));
  // The ray goes through the slab's centre at y = 2. The top face is tilted, so the way up to it
  // is 0.5 / cos(30) = 0.577 rather than 0.5, and the hit is at 2.577.
  const float up = 0.5f / std::cos(glm::radians(30.0f));  // half its height along the ray
  EXPECT_NEAR(tilted.point.y, 2.0f + up, 1e-4f);
  // Straight up turned by 30 degrees about z gives (-sin 30, cos 30) = (-0.5, 0.866).
  ExpectNear(tilted.normal, Vec3(-0.5f, std::sqrt(3.0f) / 2.0f, 0.0f), 1e-4f);
  // Starts in the middle of the ground and ends at y = -0.3, still inside it, so any hit would
  // have to come from the inside.
  EXPECT_FALSE(physics().Raycast(Vec3(0.0f, -0.5f, 0.0f), Vec3(0, 1, 0), 0.2f));
}

TEST_F(QueryTest, RaycastRefusesAnUnusableRay) {
  Box("Near", Vec3(0.0f, 0.0f, 5.0f), Vec3(1.0f));
  engine::Log::Clear();
  // A zero direction cannot be normalized, so the ray is refused with a logged message and no hit.
  EXPECT_FALSE(physics().Raycast(Vec3(0.0f), Vec3(0.0f), 100.0f));
  EXPECT_TRUE(engine::Log::Contains("Raycast"));
  EXPECT_FALSE(physics().Raycast(Vec3(0.0f), kForward, -1.0f));
  // An infinite length is a valid request for no limit, unlike the negative one.
  EXPECT_TRUE(physics().Raycast(Vec3(0.0f), kForward, std::numeric_limits<float>::infinity()));
}

// Both boxes belong to one body, so a hit on the body has to be traced back to the child collider
// that was struck, and from there to the body on the parent.
TEST_F(QueryTest, RaycastNamesTheColliderOfABodyItHits) {
  GameObject& cart = Object("Cart", Vec3(0.0f, 0.0f, 5.0f));
  // Kinematic, so the cart stays where it was put.
  cart.AddComponent<engine::Rigidbody>().isKinematic = true;
  std::vector<Collider*> sides;
  for (float x : {-2.0f, 2.0f}) {
    GameObject& side = scene_.CreateObject("Side", &cart.transform());
    side.transform().SetLocalPosition(Vec3(x, 0.0f, 0.0f));
    sides.push_back(&side.AddComponent<engine::BoxCollider>());
  }
  for (int i = 0; i < 2; ++i) {
    RaycastHit hit;
    ASSERT_TRUE(physics().Raycast(Vec3(i == 0 ? -2.0f : 2.0f, 0.0f, 0.0f), kForward, 50.0f, &hit));
    EXPECT_EQ(hit.collider, sides[static_cast<std::size_t>(i)]);
    EXPECT_EQ(hit.collider->attachedRigidbody(), cart.GetComponent<engine::Rigidbody>());
  }
}

TEST_F(QueryTest, QueriesSeeMovesOnceSynced) {
  auto& box = Box("Crate", Vec3(0.0f, 0.0f, 5.0f), Vec3(1.0f));
  box.transform().SetPosition(Vec3(0.0f, 0.0f, 8.0f));
  // Brings the world up to date without a step; the ray then finds the face at 8 - 0.5 = 7.5.
  physics().SyncTransforms();
  RaycastHit hit;
  ASSERT_TRUE(physics().Raycast(Vec3(0.0f), kForward, 100.0f, &hit));
  EXPECT_NEAR(hit.distance, 7.5f, 1e-3f);
}

TEST_F(QueryTest, AColliderGoneBeforeItsFirstStepIsLeftOut) {
  auto& gone = Box("Gone", Vec3(0.0f, 0.0f, 3.0f), Vec3(1.0f));
  auto& kept = Box("Kept", Vec3(0.0f, 0.0f, 5.0f), Vec3(1.0f));
  // Switched off before any step or query, so it must not turn up although it is the nearest of
  // the three.
  gone.SetEnabled(false);
  auto& later = Box("Later", Vec3(0.0f, 0.0f, 4.0f), Vec3(1.0f));
  // The half depth of 0.25 puts the face at 4 - 0.25 = 3.75. Had the shape been fixed when the
  // component was added, the ray would stop at 3.5.
  later.SetSize(Vec3(0.5f));  // set up after adding, as game code does
  RaycastHit hit;
  ASSERT_TRUE(physics().Raycast(Vec3(0.0f), kForward, 100.0f, &hit));
  EXPECT_EQ(hit.collider, &later);
  EXPECT_NEAR(hit.distance, 3.75f, 1e-3f);
  later.SetEnabled(false);
  // The step lets the world drop the collider that was just disabled, which leaves Kept as the
  // nearest.
  Frame();
  ASSERT_TRUE(physics().Raycast(Vec3(0.0f), kForward, 100.0f, &hit));
  EXPECT_EQ(hit.collider, &kept);
}

TEST_F(QueryTest, ScaleAppliesToTheShape) {
  auto& box = Box("Crate", Vec3(0.0f, 0.0f, 5.0f), Vec3(1.0f));
  // Stretched to 4 m along z, the box reaches 2 m toward the ray, so the face is at 5 - 2 = 3.
  box.transform().SetLocalScale(Vec3(1.0f, 1.0f, 4.0f));
  Frame();
  RaycastHit hit;
  ASSERT_TRUE(physics().Raycast(Vec3(0.0f), kForward, 100.0f, &hit));
  EXPECT_NEAR(hit.distance, 3.0f, 1e-3f);
}

TEST_F(QueryTest, OverlapBoxFindsWhatTouchesIt) {
  auto& inside = Box("Inside", Vec3(0.0f), Vec3(0.5f));
  auto& edge = Box("Edge", Vec3(1.4f, 0.0f, 0.0f), Vec3(1.0f));
  Box("Away", Vec3(3.0f, 0.0f, 0.0f), Vec3(1.0f));
  auto& zone = Box("Zone", Vec3(0.0f, 0.5f, 0.0f), Vec3(1.0f), true);
  // The query box has its corner at x = z = 1. The ball's centre is 0.1 m past it on both axes,
  // 0.14 m away, which is less than its radius of 0.2.
  auto& ball = Object("Ball", Vec3(1.1f, 0.0f, 1.1f)).AddComponent<engine::SphereCollider>();
  ball.SetRadius(0.2f);

  const Vec3 half(1.0f);
  // ElementsAre also checks the order, which here is the order the colliders were created in.
  EXPECT_THAT(physics().OverlapBox(Vec3(0.0f), half), ElementsAre(&inside, &edge, &ball));
  EXPECT_THAT(physics().OverlapBox(Vec3(0.0f), half, Quat(1.0f, 0.0f, 0.0f, 0.0f), true),
              ElementsAre(&inside, &edge, &zone, &ball));
  // Turned 45 degrees about Y a corner reaches the edge box, but the ball off its old corner
  // is now beyond a side.
  EXPECT_THAT(physics().OverlapBox(Vec3(0.0f), half, engine::AngleAxis(45.0f, engine::kUp)),
              ElementsAre(&inside, &edge));
  EXPECT_THAT(physics().OverlapBox(Vec3(0.0f, 10.0f, 0.0f), half), IsEmpty());
}

TEST_F(QueryTest, OverlapSphereFindsWhatTouchesIt) {
  auto& near = Box("Near", Vec3(1.2f, 0.0f, 0.0f), Vec3(1.0f));
  Box("Far", Vec3(2.0f, 0.0f, 0.0f), Vec3(1.0f));
  GameObject& walker = Object("Walker", Vec3(0.0f, 0.0f, -1.8f));
  auto& capsule = walker.AddComponent<engine::CapsuleCollider>();
  walker.AddComponent<engine::Rigidbody>().isKinematic = true;
  // Near's face is 0.7 m away, the capsule's side 1.8 - 0.5 = 1.3 and Far's face 1.5. Radius 1
  // therefore takes in only the first and radius 1.4 the first two.
  EXPECT_THAT(physics().OverlapSphere(Vec3(0.0f), 1.0f), ElementsAre(&near));
  EXPECT_THAT(physics().OverlapSphere(Vec3(0.0f), 1.4f), ElementsAre(&near, &capsule));
}

// A box on a shelf on a stand, left alone for a few steps (so the world skips it), then one
// change: the next step must find it where the change put it.
struct FixtureChange {
  const char* name;
  // Receives every object in the chain, so a case can change the collider, an ancestor of it or
  // its parent link.
  std::function<void(GameObject& stand, GameObject& shelf, engine::BoxCollider& box,
                     GameObject& elsewhere)>
      change;
  // The two points must swap roles: before the change the box covers only noLongerInside, after it
  // only nowInside. The test asserts the first half before making the change.
  Vec3 nowInside;
  Vec3 noLongerInside;
};

class FindingTest : public PhysicsFixture {
 protected:
  bool Finds(const Collider& collider, Vec3 point) {
    // A probe 2 cm wide stands in for a point. The query brings nothing up to date itself, so the
    // answer is that of the last step.
    const auto found = physics().OverlapBox(point, Vec3(0.01f));
    return std::find(found.begin(), found.end(), &collider) != found.end();
  }
};

class SettledFixtureTest : public FindingTest,
                           public ::testing::WithParamInterface<FixtureChange> {};

TEST_P(SettledFixtureTest, IsFoundWhereTheChangePutIt) {
  const FixtureChange& c = GetParam();
  GameObject& stand = Object("Stand", Vec3(0.0f));
  GameObject& shelf = scene_.CreateObject("Shelf", &stand.transform());
  GameObject& item = scene_.CreateObject("Item", &shelf.transform());
  // Stand and shelf are both at the origin, so the box's centre starts at x = 2 in the world.
  item.transform().SetLocalPosition(Vec3(2.0f, 0.0f, 0.0f));
  auto& box = item.AddComponent<engine::BoxCollider>();
  GameObject& elsewhere = Object("Elsewhere", Vec3(0.0f, 5.0f, 0.0f));
  // Long enough for the box to count as settled, so that the change has to wake it up for the
  // world.
  Frame(5);
  ASSERT_TRUE(Finds(box, c.noLongerInside));
  ASSERT_FALSE(Finds(box, c.nowInside));

  c.change(stand, shelf, box, elsewhere);
  Frame();
  EXPECT_TRUE(Finds(box, c.nowInside));
  EXPECT_FALSE(Finds(box, c.noLongerInside));
}

INSTANTIATE_TEST_SUITE_P(
    Changes, SettledFixtureTest,
    ::testing::Values(
        FixtureChange{"Moved",
                      [](GameObject&, GameObject&, engine::BoxCollider& box, GameObject&) {
                        box.transform().SetLocalPosition(Vec3(0.0f, 0.0f, 3.0f));
                      },
                      Vec3(0.0f, 0.0f, 3.0f), Vec3(2.0f, 0.0f, 0.0f)},
        FixtureChange{"ShelfMoved",
                      [](GameObject&, GameObject& shelf, engine::BoxCollider&, GameObject&) {
                        // The item's own transform is not touched here. Its place in the world
                        // changes only through its parent, to (2, 0, 3).
                        shelf.transform().SetLocalPosition(Vec3(0.0f, 0.0f, 3.0f));
                      },
                      Vec3(2.0f, 0.0f, 3.0f), Vec3(2.0f, 0.0f, 0.0f)},
        FixtureChange{"StandTurned",
                      [](GameObject& stand, GameObject&, engine::BoxCollider&, GameObject&) {
                        // A quarter turn about y carries the item from +x round to -z, so (2, 0,
                        // 0) becomes (0, 0, -2).
                        stand.transform().RotateYaw(90.0f);
                      },
                      Vec3(0.0f, 0.0f, -2.0f), Vec3(2.0f, 0.0f, 0.0f)},
        FixtureChange{"ShelfScaled",
                      [](GameObject&, GameObject& shelf, engine::BoxCollider&, GameObject&) {
                        // Scaling moves the item to x = 8 and makes the box 4 m wide, so it covers
                        // 6 to 10: 9.5 is inside and 2 is not.
                        shelf.transform().SetLocalScale(Vec3(4.0f));
                      },
                      Vec3(9.5f, 0.0f, 0.0f), Vec3(2.0f, 0.0f, 0.0f)},
        FixtureChange{"PutElsewhere",
                      [](GameObject&, GameObject&, engine::BoxCollider& box, GameObject& other) {
                        // Passing false keeps the local position, so the item lands 2 m along x
                        // from its new parent at (0, 5, 0).
                        box.transform().SetParent(&other.transform(), false);
                      },
                      Vec3(2.0f, 5.0f, 0.0f), Vec3(2.0f, 0.0f, 0.0f)},
        FixtureChange{"CenterShifted",
                      [](GameObject&, GameObject&, engine::BoxCollider& box, GameObject&) {
                        box.SetCenter(Vec3(0.0f, 3.0f, 0.0f));
                      },
                      Vec3(2.0f, 3.0f, 0.0f), Vec3(2.0f, 0.0f, 0.0f)},
        FixtureChange{"Reshaped",
                      [](GameObject&, GameObject&, engine::BoxCollider& box, GameObject&) {
                        // The box now covers x = -1 to 5 but only 0.1 m above and below its
                        // centre. That takes in x = 4.5 and leaves out y = 0.4, which the old half
                        // height of 0.5 covered.
                        box.SetSize(Vec3(6.0f, 0.2f, 0.2f));
                      },
                      Vec3(4.5f, 0.0f, 0.0f), Vec3(2.0f, 0.4f, 0.0f)}),
    [](const auto& info) { return std::string(info.param.name); });

// A collider of each kind left alone at the origin for a few steps, then grown through a
// setter: queries see the old shape until the next step and the new one from then on.
struct Reshape {
  const char* name;
  std::function<Collider&(GameObject&)> make;
  std::function<void(Collider&)> grow;
  // Must lie outside the default shape and inside the grown one; the test asserts the first before
  // growing.
  Vec3 nowInside;
};

template <class Shape, class Grow>
Reshape Grown(const char* name, Grow grow, Vec3 nowInside) {
  // Hides the collider's type behind Collider& so that different shapes fit one parameter list.
  // The cast back is valid because make adds exactly this Shape.
  return {name, [](GameObject& o) -> Collider& { return o.AddComponent<Shape>(); },
          [grow](Collider& c) { grow(static_cast<Shape&>(c)); }, nowInside};
}

class ReshapedStillColliderTest : public FindingTest,
                                  public ::testing::WithParamInterface<Reshape> {};

TEST_P(ReshapedStillColliderTest, IsFoundInItsNewShapeFromTheNextStep) {
  const Reshape& c = GetParam();
  Collider& collider = c.make(Object("Thing", Vec3(0.0f)));
  Frame(5);
  ASSERT_FALSE(Finds(collider, c.nowInside));
  c.grow(collider);
  // A setter alone does not reach the queries; they change only with the step that follows.
  EXPECT_FALSE(Finds(collider, c.nowInside)) << "queries see the world of the last step";
  Frame();
  EXPECT_TRUE(Finds(collider, c.nowInside));
}

// Default shapes have a radius of 0.5 and a height of 2, so they end at 0.5 m sideways and 1 m up.
// A radius of 2 covers the point at 1.5, and a height of 6 reaches 3 m up and covers the one at
// 2.5.
INSTANTIATE_TEST_SUITE_P(
    Setters, ReshapedStillColliderTest,
    ::testing::Values(Grown<engine::SphereCollider>(
                          "SphereRadius", [](auto& ball) { ball.SetRadius(2.0f); },
                          Vec3(1.5f, 0.0f, 0.0f)),
                      Grown<engine::CapsuleCollider>(
                          "CapsuleRadius", [](auto& capsule) { capsule.SetRadius(2.0f); },
                          Vec3(1.5f, 0.0f, 0.0f)),
                      Grown<engine::CapsuleCollider>(
                          "CapsuleHeight", [](auto& capsule) { capsule.SetHeight(6.0f); },
                          Vec3(0.0f, 2.5f, 0.0f)),
                      Grown<engine::CharacterController>(
                          "CharacterRadius", [](auto& character) { character.SetRadius(2.0f); },
                          Vec3(1.5f, 0.0f, 0.0f)),
                      Grown<engine::CharacterController>(
                          "CharacterHeight", [](auto& character) { character.SetHeight(6.0f); },
                          Vec3(0.0f, 2.5f, 0.0f))),
    [](const auto& info) { return std::string(info.param.name); });

// Grown, then moved by game code before the step: the move must not leave the capsule the
// world holds at its old size.
TEST_F(FindingTest, ACharacterGrownThenMovedIsFoundInItsNewShapeFromTheNextStep) {
  auto& character = Object("Player", Vec3(0.0f)).AddComponent<engine::CharacterController>();
  Frame(5);
  character.SetRadius(2.0f);
  character.Move(Vec3(0.01f, 0.0f, 0.0f));
  Frame();
  // The move shifts the capsule by only 1 cm, so at the old radius of 0.5 the point would still be
  // far outside.
  EXPECT_TRUE(Finds(character, Vec3(1.5f, 0.0f, 0.0f)));
}

// The console and UI bindings read these by name, through the getters.
TEST_F(QueryTest, ColliderFieldsReadByName) {
  auto read = [](const engine::Component& component, const char* name) {
    const engine::Field* field = component.type().FindField(name);
    // An unknown name yields a default Value, and std::get throws if that does not hold the type
    // asked for, so a renamed field fails the test.
    return field ? field->read(component) : engine::Value{};
  };
  GameObject& zone = Object("Zone", Vec3(0.0f));
  auto& box = zone.AddComponent<engine::BoxCollider>();
  box.SetSize(Vec3(1.0f, 2.0f, 3.0f));
  box.SetCenter(Vec3(0.0f, 1.0f, 0.0f));
  box.SetTrigger(true);
  box.SetMeetsTriggersOnly(true);
  EXPECT_EQ(std::get<Vec3>(read(box, "size")), Vec3(1.0f, 2.0f, 3.0f));
  EXPECT_EQ(std::get<Vec3>(read(box, "center")), Vec3(0.0f, 1.0f, 0.0f));
  EXPECT_TRUE(std::get<bool>(read(box, "isTrigger")));
  EXPECT_TRUE(std::get<bool>(read(box, "meetsTriggersOnly")));
  auto& ball = zone.AddComponent<engine::SphereCollider>();
  ball.SetRadius(0.7f);
  EXPECT_FLOAT_EQ(std::get<float>(read(ball, "radius")), 0.7f);
  auto& capsule = zone.AddComponent<engine::CapsuleCollider>();
  capsule.SetRadius(0.2f);
  capsule.SetHeight(3.0f);
  EXPECT_FLOAT_EQ(std::get<float>(read(capsule, "radius")), 0.2f);
  EXPECT_FLOAT_EQ(std::get<float>(read(capsule, "height")), 3.0f);
  auto& character = Object("Player", Vec3(5.0f)).AddComponent<engine::CharacterController>();
  character.SetRadius(0.35f);
  character.SetHeight(1.8f);
  EXPECT_FLOAT_EQ(std::get<float>(read(character, "radius")), 0.35f);
  EXPECT_FLOAT_EQ(std::get<float>(read(character, "height")), 1.8f);
}

// The object stands at x = 1 in each case, so the expected centre includes that offset.
struct BoundsCase {
  const char* name;
  std::function<Collider&(GameObject&)> make;
  Vec3 scale;
  Quat rotation;
  Vec3 expectedCenter;
  Vec3 expectedSize;
};

class BoundsTest : public PhysicsFixture, public ::testing::WithParamInterface<BoundsCase> {};

TEST_P(BoundsTest, FollowsFieldsAndTransform) {
  const BoundsCase& c = GetParam();
  GameObject& object = Object("Thing", Vec3(1.0f, 0.0f, 0.0f));
  object.transform().SetLocalScale(c.scale);
  object.transform().SetRotation(c.rotation);
  // No frame runs, so bounds must come straight from the collider's fields and the transform set
  // before it was added.
  const engine::Aabb bounds = c.make(object).bounds();
  ExpectNear(bounds.center(), c.expectedCenter);
  ExpectNear(bounds.size(), c.expectedSize);
}

// Three different sides and an offset centre, so a swapped axis or an unscaled offset shows. At
// scale 2 the centre rises from y = 1 to y = 2 along with the size.
Collider& MakeBox(GameObject& o) {
  auto& box = o.AddComponent<engine::BoxCollider>();
  box.SetSize(Vec3(1.0f, 2.0f, 3.0f));
  box.SetCenter(Vec3(0.0f, 1.0f, 0.0f));
  return box;
}
Collider& MakeSphere(GameObject& o) {
  return o.AddComponent<engine::SphereCollider>();
}
Collider& MakeCapsule(GameObject& o) {
  return o.AddComponent<engine::CapsuleCollider>();
}

// The identity rotation; the w component comes first in this constructor.
const Quat kNone{1.0f, 0.0f, 0.0f, 0.0f};

// A quarter turn about y swaps the box's x and z sizes, and one about z lays the capsule along x.
// The sphere stays round under uneven scale and takes the largest factor: 1 m across times 3 gives
// 3 m on each axis.
INSTANTIATE_TEST_SUITE_P(
    Shapes, BoundsTest,
    ::testing::Values(
        BoundsCase{"Box", MakeBox, Vec3(1.0f), kNone, Vec3(1, 1, 0), Vec3(1, 2, 3)},
        BoundsCase{"ScaledBox", MakeBox, Vec3(2.0f), kNone, Vec3(1, 2, 0), Vec3(2, 4, 6)},
        BoundsCase{"TurnedBox", MakeBox, Vec3(1.0f), engine::AngleAxis(90.0f, engine::kUp),
                   Vec3(1, 1, 0), Vec3(3, 2, 1)},
        BoundsCase{"StretchedSphere", MakeSphere, Vec3(1.0f, 3.0f, 1.0f), kNone, Vec3(1, 0, 0),
                   Vec3(3.0f)},
        BoundsCase{"Capsule", MakeCapsule, Vec3(1.0f), kNone, Vec3(1, 0, 0), Vec3(1, 2, 1)},
        BoundsCase{"LyingCapsule", MakeCapsule, Vec3(1.0f),
                   engine::AngleAxis(90.0f, engine::kForward), Vec3(1, 0, 0), Vec3(2, 1, 1)}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace physicstest
