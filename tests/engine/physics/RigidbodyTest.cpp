/*
 * Checks how a Rigidbody moves its object through the simulation: falling, landing, freezing,
 * kinematic motion, sleeping and removal. The tests build a small scene through the fixture,
 * change the body, then call Frame to let the physics step act and write the pose back to the
 * transform. Settings such as constraints and isKinematic are plain fields that the next step
 * picks up, so many tests run a frame before taking a reference pose. Expected distances assume
 * steps of 0.02 s, so 50 frames make one second.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/log/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "tests/engine/physics/PhysicsFixture.h"

namespace physicstest {
namespace {

using engine::GameObject;
using engine::Quat;
using engine::Rigidbody;
using engine::RigidbodyConstraints;

class RigidbodyTest : public PhysicsFixture {
 protected:
  // A floor whose top is at y = 0.
  engine::BoxCollider& Floor() { return Box("Floor", Vec3(0.0f, -0.5f, 0.0f), Vec3(40, 1, 40)); }

  // Position is the box's centre, so a crate of the default size rests at y = 0.5 on a floor whose
  // top is at 0.
  Rigidbody& Crate(Vec3 position, Vec3 size = Vec3(1.0f)) {
    GameObject& crate = Object("Crate", position, "KargoKutu");
    crate.AddComponent<engine::BoxCollider>().SetSize(size);
    return crate.AddComponent<Rigidbody>();
  }
};

// The height is where the crate's centre starts. The shelf's top is at y = 0 whatever its
// thickness, so both cases end at the same resting height.
struct DropCase {
  const char* name;
  float height;
  float shelfThickness;
};

class DropTest : public RigidbodyTest, public ::testing::WithParamInterface<DropCase> {};

TEST_P(DropTest, FallsAndLandsOnABox) {
  const DropCase& c = GetParam();
  Box("Shelf", Vec3(0.0f, -c.shelfThickness * 0.5f, 0.0f), Vec3(4.0f, c.shelfThickness, 4.0f));
  Rigidbody& crate = Crate(Vec3(0.0f, c.height, 0.0f));
  // Early frames catch the crate in mid-air, showing that the pose reaches the transform during
  // the fall and not just at the end.
  Frame(5);
  EXPECT_LT(crate.transform().position().y, c.height) << "the pose is written back";
  EXPECT_LT(crate.velocity().y, 0.0f);
  Frame(300);
  EXPECT_NEAR(crate.transform().position().y, 0.5f, 0.03f);
  EXPECT_NEAR(crate.transform().position().x, 0.0f, 0.01f);
  EXPECT_NEAR(glm::length(crate.velocity()), 0.0f, 0.05f);
}

// From 40 m the crate lands at roughly 28 m/s, about 0.56 m per step and eleven times the thin
// shelf's 0.05 m, so this case shows that a fast body does not pass through.
INSTANTIATE_TEST_SUITE_P(Drops, DropTest,
                         ::testing::Values(DropCase{"FromTheCounter", 3.0f, 1.0f},
                                           DropCase{"FastOntoAThinShelf", 40.0f, 0.05f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RigidbodyTest, CollidersOffsetFromTheBodyLandWhereTheyAre) {
  Floor();
  GameObject& cart = Object("Cart", Vec3(0.0f, 3.0f, 0.0f));
  Rigidbody& body = cart.AddComponent<Rigidbody>();
  // With its only box a metre above its origin the cart could tip over on landing, which would
  // spoil the heights checked below.
  body.constraints = RigidbodyConstraints::FreezeRotation;
  GameObject& basket = scene_.CreateObject("Basket", &cart.transform());
  basket.transform().SetLocalPosition(Vec3(0.0f, 1.0f, 0.0f));
  basket.AddComponent<engine::BoxCollider>();
  EXPECT_EQ(basket.GetComponent<engine::BoxCollider>()->attachedRigidbody(), &body);
  Frame(200);
  EXPECT_NEAR(basket.transform().position().y, 0.5f, 0.03f);
  // The cart itself has no collider, so its origin sinks to 0.5 - 1.0 = -0.5, below the floor's
  // top, while the basket rests on it.
  EXPECT_NEAR(cart.transform().position().y, -0.5f, 0.03f);
}

TEST_F(RigidbodyTest, ARigidbodyAddedLaterCarriesTheColliderAlreadyThere) {
  Floor();
  GameObject& crate = Object("Crate", Vec3(0.0f, 3.0f, 0.0f));
  auto& box = crate.AddComponent<engine::BoxCollider>();
  // This frame lets the physics take in the box without a body first, so adding the Rigidbody has
  // to move an existing collider over.
  Frame();
  EXPECT_EQ(box.attachedRigidbody(), nullptr);
  Rigidbody& body = crate.AddComponent<Rigidbody>();
  EXPECT_EQ(box.attachedRigidbody(), &body);
  Frame(150);
  EXPECT_NEAR(crate.transform().position().y, 0.5f, 0.03f);
}

// The flags say which motion must remain. There is none for z, because nothing pushes the body
// that way and every case expects it to stay.
struct FreezeCase {
  const char* name;
  RigidbodyConstraints constraints;
  bool movesX;
  bool movesY;
  bool turns;
};

class FreezeTest : public RigidbodyTest, public ::testing::WithParamInterface<FreezeCase> {};

TEST_P(FreezeTest, FrozenAxesStayPut) {
  const FreezeCase& c = GetParam();
  Rigidbody& body = Crate(Vec3(0.0f, 10.0f, 0.0f));
  body.constraints = c.constraints;
  Frame();  // the constraints apply from here on
  // The crate has already fallen for one step, so the start pose is read here and not taken from
  // the spawn position.
  const Vec3 start = body.transform().position();
  const Quat startRotation = body.transform().rotation();
  body.SetVelocity(Vec3(3.0f, 0.0f, 0.0f));
  body.SetAngularVelocity(Vec3(0.0f, 5.0f, 2.0f));
  // In 0.2 s a free body covers 3 * 0.2 = 0.6 m in x, falls about 0.2 m and turns by roughly 1.1
  // rad, all well past the thresholds below.
  Frame(10);
  const Vec3 moved = body.transform().position() - start;
  EXPECT_EQ(std::abs(moved.x) > 0.1f, c.movesX);
  EXPECT_EQ(std::abs(moved.y) > 0.1f, c.movesY);
  // The absolute value is needed because q and -q are the same rotation. A dot product of 0.999
  // corresponds to a turn of about 5°.
  EXPECT_EQ(std::abs(glm::dot(body.transform().rotation(), startRotation)) < 0.999f, c.turns);
  EXPECT_NEAR(moved.z, 0.0f, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(
    Constraints, FreezeTest,
    ::testing::Values(
        FreezeCase{"None", RigidbodyConstraints::None, true, true, true},
        FreezeCase{"PositionY", RigidbodyConstraints::FreezePositionY, true, false, true},
        FreezeCase{"PositionX", RigidbodyConstraints::FreezePositionX, false, true, true},
        FreezeCase{"Rotation", RigidbodyConstraints::FreezeRotation, true, true, false},
        FreezeCase{"PositionXYAndRotation",
                   RigidbodyConstraints::FreezePositionX | RigidbodyConstraints::FreezePositionY |
                       RigidbodyConstraints::FreezeRotation,
                   false, false, false},
        FreezeCase{"All", RigidbodyConstraints::FreezeAll, false, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Game code pushing a body in FixedUpdate and freezing it in the same step (a car parked as it
// brakes): the push must not turn into a creep the frozen axes can never stop.
TEST_F(RigidbodyTest, APushJustBeforeAFreezeLeavesTheBodyStill) {
  Floor();
  Rigidbody& crate = Crate(Vec3(0.0f, 0.5f, 0.0f));
  Frame(50);
  crate.AddForce(Vec3(500.0f, 0.0f, 300.0f));
  // No frame runs between the push and the freeze, so the same step meets both.
  crate.constraints = RigidbodyConstraints::FreezeAll;
  Frame();
  const Vec3 frozen = crate.transform().position();
  Frame(50);
  // The comparison is exact on purpose: even a tiny leftover velocity would show up after 50
  // frames.
  EXPECT_EQ(crate.transform().position(), frozen);
  EXPECT_EQ(crate.velocity(), Vec3(0.0f));
}

TEST_F(RigidbodyTest, KinematicMovePositionArrivesAtTheNextStep) {
  Rigidbody& body = Crate(Vec3(0.0f));
  body.isKinematic = true;
  // The body must become kinematic in a step before it is given a target.
  Frame();
  body.MovePosition(Vec3(1.0f, 0.0f, 0.0f));
  body.MoveRotation(engine::AngleAxis(90.0f, engine::kUp));
  EXPECT_EQ(body.transform().position(), Vec3(0.0f)) << "nothing moves before the step";
  Frame();
  EXPECT_NEAR(glm::distance(body.transform().position(), Vec3(1.0f, 0.0f, 0.0f)), 0.0f, 1e-5f);
  EXPECT_NEAR(
      std::abs(glm::dot(body.transform().rotation(), engine::AngleAxis(90.0f, engine::kUp))), 1.0f,
      1e-5f);
  // The move is carried out as a velocity, 1 m in 0.02 s = 50 m/s.
  EXPECT_NEAR(body.velocity().x, 1.0f / engine::Clock::kFixedDeltaTime, 0.5f);
  // The target is used up once reached; a velocity that lived on would carry the body a metre
  // further each step.
  Frame(10);
  EXPECT_NEAR(glm::distance(body.transform().position(), Vec3(1.0f, 0.0f, 0.0f)), 0.0f, 1e-5f)
      << "no gravity, no drift";
}

TEST_F(RigidbodyTest, KinematicBodyPushesADynamicOne) {
  Floor();
  Rigidbody& crate = Crate(Vec3(2.0f, 0.5f, 0.0f));
  // The pusher is 3 m deep in z, so the crate meets a broad face and is less likely to slip round
  // it.
  Rigidbody& pusher = Crate(Vec3(0.0f, 0.5f, 0.0f), Vec3(1.0f, 1.0f, 3.0f));
  pusher.isKinematic = true;
  Frame(20);
  for (int i = 1; i <= 50; ++i) {
    // Each step advances 0.04 m, or 2 m/s, ending at x = 2. Both boxes are 0.5 m from centre to
    // face, so the crate is touched at pusher x = 1 and ends near 3.
    pusher.MovePosition(Vec3(0.04f * static_cast<float>(i), 0.5f, 0.0f));
    Frame();
  }
  EXPECT_GT(crate.transform().position().x, 2.9f);
  // Centres closer than 1.0 mean overlap; 5 cm of it is tolerated.
  EXPECT_GT(crate.transform().position().x - pusher.transform().position().x, 0.95f);
}

TEST_F(RigidbodyTest, AKinematicBodyGivenItsFirstSolidLaterPushesWithIt) {
  // Without a solid collider it is left out of the simulation; the first one brings it in.
  Floor();
  Rigidbody& crate = Crate(Vec3(2.0f, 0.5f, 0.0f));
  // Built by hand, since Crate would give it a collider at once.
  engine::GameObject& pusher = Object("Pusher", Vec3(0.0f, 0.5f, 0.0f));
  Rigidbody& body = pusher.AddComponent<Rigidbody>();
  body.isKinematic = true;
  Frame(20);
  pusher.AddComponent<engine::BoxCollider>().SetSize(Vec3(1.0f, 1.0f, 3.0f));
  for (int i = 1; i <= 50; ++i) {
    body.MovePosition(Vec3(0.04f * static_cast<float>(i), 0.5f, 0.0f));
    Frame();
  }
  EXPECT_GT(crate.transform().position().x, 2.9f);
}

TEST_F(RigidbodyTest, TransformMovedByGameCodeTeleportsTheBody) {
  Rigidbody& crate = Crate(Vec3(0.0f, 10.0f, 0.0f));
  Frame(10);
  crate.transform().SetPosition(Vec3(5.0f, 20.0f, 0.0f));
  Frame();
  EXPECT_NEAR(crate.transform().position().x, 5.0f, 1e-4f);
  // One step of falling takes only a few centimetres, so a height between 19 and 20 means the
  // simulation took over the new position instead of writing back the old one near 10.
  EXPECT_GT(crate.transform().position().y, 19.0f);
  EXPECT_LT(crate.transform().position().y, 20.0f) << "and it keeps falling from there";
}

TEST_F(RigidbodyTest, SwitchingToKinematicHoldsItAndBackLetsItFall) {
  Rigidbody& crate = Crate(Vec3(0.0f, 10.0f, 0.0f));
  Frame(5);
  crate.isKinematic = true;
  Frame();
  // Read after a frame, once the switch has taken effect, so the exact comparison below is fair.
  const float held = crate.transform().position().y;
  Frame(20);
  EXPECT_EQ(crate.transform().position().y, held);
  crate.isKinematic = false;
  Frame(20);
  // Falling from rest for 0.4 s covers about 0.8 m, comfortably more than the 0.5 asked for.
  EXPECT_LT(crate.transform().position().y, held - 0.5f);
}

TEST_F(RigidbodyTest, WithoutGravityItFloats) {
  Rigidbody& crate = Crate(Vec3(0.0f, 10.0f, 0.0f));
  crate.useGravity = false;
  Frame(20);
  EXPECT_EQ(crate.transform().position().y, 10.0f);
  // VelocityChange ignores mass, so the 10 given here is the speed expected after one step.
  crate.AddForce(Vec3(0.0f, 0.0f, 10.0f), engine::ForceMode::VelocityChange);
  Frame();
  EXPECT_NEAR(crate.velocity().z, 10.0f, 1e-3f);
}

TEST_F(RigidbodyTest, RemovingTheFloorWakesWhatSleptOnIt) {
  auto& floor = Floor();
  Rigidbody& crate = Crate(Vec3(0.0f, 1.0f, 0.0f));
  Frame(300);
  // An assertion that stops the test, because the wake-up below proves nothing unless the crate
  // really slept.
  ASSERT_TRUE(crate.IsSleeping());
  floor.gameObject().SetActive(false);
  Frame(20);
  EXPECT_LT(crate.transform().position().y, 0.0f);
}

TEST_F(RigidbodyTest, AnUnusableMassIsReportedAndSimulatedAsLight) {
  // Messages left by earlier tests could otherwise satisfy the search for the word.
  engine::Log::Clear();
  Rigidbody& crate = Crate(Vec3(0.0f, 10.0f, 0.0f));
  crate.mass = -5.0f;
  Frame(10);
  EXPECT_TRUE(engine::Log::Contains("mass"));
  EXPECT_LT(crate.transform().position().y, 10.0f);
}

TEST_F(RigidbodyTest, DestroyedBodyLeavesWithItsColliders) {
  Floor();
  Rigidbody& crate = Crate(Vec3(0.0f, 3.0f, 0.0f));
  Frame();
  EXPECT_EQ(physics().rigidbodyCount(), 1u);
  scene_.Destroy(crate.gameObject());
  Frame();
  EXPECT_EQ(physics().rigidbodyCount(), 0u);
  // The collider still counted is the floor's; the crate's box has left together with its body.
  EXPECT_EQ(physics().colliderCount(), 1u);
}

}  // namespace
}  // namespace physicstest
