/*
 * Checks the rotation helpers, poses worked out through parents, and the world values a Transform
 * keeps between reads. The parameterized tests read all values once, apply one change somewhere in
 * a grandparent, parent and child chain, and compare the child with a result computed from local
 * values alone. The remaining tests cover who is told of a change: a pose version number that
 * moves only when the world pose may have, and watchers that are called once per change after a
 * read. Reading is therefore part of the setup, and its place among the moves matters.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/Scene.h"
#include "tests/support/TestWorld.h"

namespace engine {
namespace {

// Compares axis by axis with an absolute tolerance, so a failure names the axis that is off.
void ExpectNear(Vec3 actual, Vec3 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f);
  EXPECT_NEAR(actual.y, expected.y, 1e-4f);
  EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

TEST(Math, EulerRoundTripsAndYawTurnsForwardTowardRight) {
  const Vec3 cases[] = {{0, 0, 0}, {0, 90, 0}, {30, 45, 10}, {350, 200, 5}, {10, 270, 0}};
  for (Vec3 e : cases) {
    // The same turn can be written as several triples of angles, so the angles themselves are not
    // compared; both triples are turned into quaternions first.
    const Vec3 back = EulerFromQuat(QuatFromEuler(e));
    const Quat a = QuatFromEuler(e);
    const Quat b = QuatFromEuler(back);
    // q and -q are the same rotation, so the dot product of equal turns is 1 or -1, hence the
    // absolute value.
    EXPECT_NEAR(std::abs(glm::dot(a, b)), 1.0f, 1e-4f) << e.x << " " << e.y << " " << e.z;
  }
  ExpectNear(QuatFromEuler({0, 90, 0}) * kForward, kRight);
  ExpectNear(QuatFromEuler({90, 0, 0}) * kForward, -kUp);  // positive pitch looks down
  // Angles come back wrapped to positive values: -90 reads as 270.
  EXPECT_NEAR(EulerFromQuat(QuatFromEuler({0, -90, 0})).y, 270.0f, 1e-3f);
  // The short way round with its sign: from 350 to 10 is +20, not -340.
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
  // Local (0, 0, 1) is scaled by 2 to (0, 0, 2), turned by the 90 degree yaw to (2, 0, 0), then
  // moved by (10, 0, 0) to (12, 0, 0).
  ExpectNear(child.transform().position(), {12, 0, 0});
  ExpectNear(child.transform().forward(), kRight);
  ExpectNear(parent.transform().InverseTransformPoint({12, 0, 0}), {0, 0, 1});

  child.transform().SetPosition({10, 4, 0});
  // The offset from the parent is (0, 4, 0). The yaw leaves the y axis alone and the scale of 2
  // halves it, giving (0, 2, 0).
  ExpectNear(child.transform().localPosition(), {0, 2, 0});
}

TEST(Transform, ReparentKeepsOrDropsWorldPose) {
  testsupport::TestWorld world;
  Scene& s = world.scene();
  GameObject& holder = s.CreateObject("holder");
  holder.transform().SetPosition({5, 0, 5});
  GameObject& box = s.CreateObject("box");
  box.transform().SetPosition({1, 1, 1});

  // With true the world position stays and the local one is recomputed: (1, 1, 1) minus (5, 0, 5)
  // is (-4, 1, -4).
  box.transform().SetParent(&holder.transform(), true);
  ExpectNear(box.transform().position(), {1, 1, 1});
  ExpectNear(box.transform().localPosition(), {-4, 1, -4});

  // With false the local numbers stay, so (-4, 1, -4) becomes the world position at the top level.
  box.transform().SetParent(nullptr, false);
  ExpectNear(box.transform().position(), {-4, 1, -4});

  GameObject& a = s.CreateObject("a", &holder.transform());
  GameObject& b = s.CreateObject("b", &holder.transform());
  EXPECT_EQ(&holder.child(0), &a);
  b.transform().SetSiblingIndex(0);
  EXPECT_EQ(&holder.child(0), &b);
  EXPECT_EQ(holder.FindChild("a"), &a);
  // a is a child of holder, so this would close a loop in the hierarchy; it must throw.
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

// A grandparent, parent and child whose world matrices have all been asked for once (and so
// are kept), then one change somewhere; the child's matrix must match one built afresh.
struct MoveCase {
  const char* name;
  // Gets all four transforms so that each case can change whichever it needs.
  std::function<void(Transform& grandparent, Transform& parent, Transform& child, Transform& other)>
      move;
};

// Reads only local values, so a stale kept matrix cannot leak into the expected result. Each
// parent's matrix is multiplied on the left while walking up, and within one level scale applies
// first, then rotation, then translation.
Mat4 Fresh(const Transform& t) {
  Mat4 world(1.0f);
  for (const Transform* at = &t; at; at = at->parent()) {
    world = glm::translate(Mat4(1.0f), at->localPosition()) * glm::mat4_cast(at->localRotation()) *
            glm::scale(Mat4(1.0f), at->localScale()) * world;
  }
  return world;
}

// A child two levels down, and an object beside the chain, each away from the origin.
class KeptWorldMatrixTest : public ::testing::TestWithParam<MoveCase> {
 protected:
  KeptWorldMatrixTest() {
    grandparent.SetPosition({1, 2, 3});
    parent.SetLocalEulerAngles({0, 30, 0});
    child.SetLocalPosition({0, 0, 2});
    other.SetPosition({-5, 0, 0});
  }
  void Move() { GetParam().move(grandparent, parent, child, other); }

  // Members are built in the order they are declared: the world has to exist before its objects,
  // and each parent before its child.
  testsupport::TestWorld world;
  Transform& grandparent = world.scene().CreateObject("grandparent").transform();
  Transform& parent = world.scene().CreateObject("parent", &grandparent).transform();
  Transform& child = world.scene().CreateObject("child", &parent).transform();
  Transform& other = world.scene().CreateObject("other").transform();
};

TEST_P(KeptWorldMatrixTest, FollowsAChangeAboveIt) {
  // Fills the kept matrices. Without this the child's matrix would be computed for the first time
  // after the move, and a stale one could not show.
  for (Transform* t : {&grandparent, &parent, &child, &other}) t->localToWorld();
  const std::uint32_t version = child.worldPoseVersion();

  Move();
  // Only a difference is required; by how much the number changes is left open.
  EXPECT_NE(child.worldPoseVersion(), version) << "whoever kept the version must hear of it";
  const Mat4 kept = child.localToWorld();
  const Mat4 fresh = Fresh(child);
  for (int column = 0; column < 4; ++column) {
    for (int row = 0; row < 4; ++row) EXPECT_NEAR(kept[column][row], fresh[column][row], 1e-5f);
  }
  // glm stores matrices by column, and the fourth column is the translation.
  ExpectNear(Vec3(kept[3]), child.position());
}

struct CountingWatcher : TransformWatcher {
  void TransformMoved() override { ++heard; }
  int heard = 0;
};

TEST_P(KeptWorldMatrixTest, KeptPositionRotationAndWatchersFollowAChangeAboveIt) {
  CountingWatcher watcher;
  child.Watch(watcher);
  for (Transform* t : {&grandparent, &parent, &child, &other}) {
    t->position();
    t->rotation();
  }

  Move();
  // At least one, because a move can consist of several changes.
  EXPECT_GE(watcher.heard, 1);
  ExpectNear(child.position(), Vec3(Fresh(child)[3]));
  // The identity; glm's constructor takes w first.
  Quat fresh(1.0f, 0.0f, 0.0f, 0.0f);
  for (const Transform* at = &child; at; at = at->parent()) fresh = at->localRotation() * fresh;
  EXPECT_NEAR(std::abs(glm::dot(child.rotation(), fresh)), 1.0f, 1e-5f);
  // The watcher dies at the end of this body, before the fixture's world does, so it must be taken
  // off first.
  child.Unwatch(watcher);
}

// A watcher hears a change only once it has read a world value since the last one, and never
// after it stopped watching.
TEST(Transform, AWatcherHearsEachChangeAfterItLookedUntilItStops) {
  testsupport::TestWorld world;
  Scene& s = world.scene();
  Transform& store = s.CreateObject("store").transform();
  Transform& shelf = s.CreateObject("shelf", &store).transform();
  Transform& neighbour = s.CreateObject("neighbour", &store).transform();
  CountingWatcher watcher;
  shelf.Watch(watcher);
  store.SetPosition({1, 0, 0});
  EXPECT_EQ(watcher.heard, 0) << "nothing was read yet";
  // Asking for the version counts as a look, just like reading the position.
  shelf.worldPoseVersion();
  // A sibling's move leaves the shelf's world pose alone, so there is nothing to hear.
  neighbour.SetPosition({2, 0, 0});
  EXPECT_EQ(watcher.heard, 0);
  store.SetPosition({3, 0, 0});
  store.SetPosition({4, 0, 0});
  EXPECT_EQ(watcher.heard, 1) << "until it looks again";
  shelf.position();
  // Its own change counts as well as one above it, given the read just before.
  shelf.SetLocalPosition({0, 1, 0});
  EXPECT_EQ(watcher.heard, 2);
  shelf.Unwatch(watcher);
  // Reads once more so that silence after the next move can only come from Unwatch.
  shelf.rotation();
  store.RotateYaw(10);
  EXPECT_EQ(watcher.heard, 2);
}

// A shelf stays put while what is around it, in it and on it moves.
TEST(Transform, WorldPoseVersionHoldsThroughMovesBesideAndBelow) {
  testsupport::TestWorld world;
  Scene& s = world.scene();
  Transform& store = s.CreateObject("store").transform();
  Transform& shelf = s.CreateObject("shelf", &store).transform();
  Transform& neighbour = s.CreateObject("neighbour", &store).transform();
  Transform& item = s.CreateObject("item", &shelf).transform();
  Transform& walker = s.CreateObject("walker").transform();
  store.SetPosition({4, 0, 4});
  // Taken after the store has moved, so the number belongs to the pose that has to hold.
  const std::uint32_t version = shelf.worldPoseVersion();
  shelf.position();
  shelf.localToWorld();
  neighbour.Translate({1, 0, 0});
  item.SetLocalPosition({0, 1, 0});
  // Takes the item off the shelf: losing a child must not count as a move either.
  item.SetParent(&neighbour);
  walker.SetPosition({9, 0, 9});
  neighbour.SetSiblingIndex(0);
  EXPECT_EQ(shelf.worldPoseVersion(), version);
  store.RotateYaw(10);
  EXPECT_NE(shelf.worldPoseVersion(), version);
}

INSTANTIATE_TEST_SUITE_P(
    Moves, KeptWorldMatrixTest,
    ::testing::Values(
        MoveCase{"GrandparentMoved",
                 [](Transform& g, Transform&, Transform&, Transform&) {
                   g.Translate({0, 5, 0});
                 }},
        MoveCase{"GrandparentTurned",
                 [](Transform& g, Transform&, Transform&, Transform&) { g.RotateYaw(90); }},
        MoveCase{"ParentScaled",
                 [](Transform&, Transform& p, Transform&, Transform&) {
                   p.SetLocalScale({2, 2, 2});
                 }},
        MoveCase{"ParentLookedAway",
                 [](Transform&, Transform& p, Transform&, Transform&) {
                   p.LookAt({9, 0, 9});
                 }},
        MoveCase{"ChildMovedInTheWorld",
                 [](Transform&, Transform&, Transform& c, Transform&) {
                   c.SetPosition({7, 7, 7});
                 }},
        MoveCase{"ParentTakenAway",
                 [](Transform&, Transform& p, Transform&, Transform&) { p.SetParent(nullptr); }},
        MoveCase{"ParentPutUnderAnother", [](Transform&, Transform& p, Transform&,
                                             Transform& o) { p.SetParent(&o, false); }},
        MoveCase{"GrandparentPutUnderAnother", [](Transform& g, Transform&, Transform&,
                                                  Transform& o) { g.SetParent(&o, false); }},
        MoveCase{"OtherMovedAfterTheParentJoinedIt",
                 [](Transform&, Transform& p, Transform&, Transform& o) {
                   p.SetParent(&o);
                   // The parent's matrix is computed and kept again under its new parent, so the
                   // next move has to travel along the new link and not the old one.
                   p.localToWorld();
                   o.SetLocalPosition({0, -3, 0});
                 }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine
