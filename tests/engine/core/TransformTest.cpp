#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "tests/support/TestWorld.h"

namespace engine {
namespace {

void ExpectNear(Vec3 actual, Vec3 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f);
  EXPECT_NEAR(actual.y, expected.y, 1e-4f);
  EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

TEST(Math, EulerRoundTripsAndYawTurnsForwardTowardRight) {
  const Vec3 cases[] = {{0, 0, 0}, {0, 90, 0}, {30, 45, 10}, {350, 200, 5}, {10, 270, 0}};
  for (Vec3 e : cases) {
    const Vec3 back = EulerFromQuat(QuatFromEuler(e));
    const Quat a = QuatFromEuler(e);
    const Quat b = QuatFromEuler(back);
    EXPECT_NEAR(std::abs(glm::dot(a, b)), 1.0f, 1e-4f) << e.x << " " << e.y << " " << e.z;
  }
  ExpectNear(QuatFromEuler({0, 90, 0}) * kForward, kRight);
  ExpectNear(QuatFromEuler({90, 0, 0}) * kForward, -kUp);  // positive pitch looks down
  EXPECT_NEAR(EulerFromQuat(QuatFromEuler({0, -90, 0})).y, 270.0f, 1e-3f);
  EXPECT_NEAR(DeltaAngle(350, 10), 20.0f, 1e-5f);
  ExpectNear(LookRotation({1, 0, 0}) * kForward, {1, 0, 0});
}

TEST(Transform, WorldAndLocalPosesThroughParents) {
  testsupport::TestWorld world;
  GameObject& parent = world.scene().CreateObject("parent");
  parent.transform().SetPosition({10, 0, 0});
  parent.transform().SetEulerAngles({0, 90, 0});
  parent.transform().SetLocalScale({2, 2, 2});
  GameObject& child = world.scene().CreateObject("child", &parent.transform());
  child.transform().SetLocalPosition({0, 0, 1});
  ExpectNear(child.transform().position(), {12, 0, 0});
  ExpectNear(child.transform().forward(), kRight);
  ExpectNear(parent.transform().InverseTransformPoint({12, 0, 0}), {0, 0, 1});

  child.transform().SetPosition({10, 4, 0});
  ExpectNear(child.transform().localPosition(), {0, 2, 0});
}

TEST(Transform, ReparentKeepsOrDropsWorldPose) {
  testsupport::TestWorld world;
  Scene& s = world.scene();
  GameObject& holder = s.CreateObject("holder");
  holder.transform().SetPosition({5, 0, 5});
  GameObject& box = s.CreateObject("box");
  box.transform().SetPosition({1, 1, 1});

  box.transform().SetParent(&holder.transform(), true);
  ExpectNear(box.transform().position(), {1, 1, 1});
  ExpectNear(box.transform().localPosition(), {-4, 1, -4});

  box.transform().SetParent(nullptr, false);
  ExpectNear(box.transform().position(), {-4, 1, -4});

  GameObject& a = s.CreateObject("a", &holder.transform());
  GameObject& b = s.CreateObject("b", &holder.transform());
  EXPECT_EQ(&holder.child(0), &a);
  b.transform().SetSiblingIndex(0);
  EXPECT_EQ(&holder.child(0), &b);
  EXPECT_EQ(holder.FindChild("a"), &a);
  EXPECT_THROW(holder.transform().SetParent(&a.transform()), std::logic_error);
}

TEST(Transform, ReparentUnderInactiveParentDeactivatesInHierarchy) {
  testsupport::TestWorld world;
  GameObject& hidden = world.scene().CreateObject("hidden");
  hidden.SetActive(false);
  GameObject& o = world.scene().CreateObject("o");
  o.transform().SetParent(&hidden.transform());
  EXPECT_TRUE(o.activeSelf());
  EXPECT_FALSE(o.activeInHierarchy());
}

}  // namespace
}  // namespace engine
