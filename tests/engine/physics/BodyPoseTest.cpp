// A body's centre of mass, forces at a point, and the pose drawn between physics steps.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "tests/engine/physics/PhysicsFixture.h"

namespace physicstest {
namespace {

using engine::ForceMode;
using engine::GameObject;
using engine::Quat;
using engine::Rigidbody;

class BodyPoseTest : public PhysicsFixture {
 protected:
  Rigidbody& Plank(std::string name, Vec3 position) {
    GameObject& plank = Object(std::move(name), position);
    plank.AddComponent<engine::BoxCollider>().SetSize(Vec3(2.0f, 0.2f, 0.5f));
    auto& body = plank.AddComponent<Rigidbody>();
    body.useGravity = false;
    return body;
  }
};

TEST_F(BodyPoseTest, ACentreOfMassMovesNeitherTheObjectNorItsColliders) {
  Rigidbody& body = Plank("Plank", Vec3(1.0f, 2.0f, 3.0f));
  body.centerOfMass = Vec3(0.5f, -0.1f, 0.0f);
  Frame(10);
  EXPECT_NEAR(glm::distance(body.transform().position(), Vec3(1.0f, 2.0f, 3.0f)), 0.0f, 1e-5f);
  EXPECT_NEAR(glm::distance(body.worldCenterOfMass(), Vec3(1.5f, 1.9f, 3.0f)), 0.0f, 1e-5f);
  engine::RaycastHit hit;
  ASSERT_TRUE(physics().Raycast(Vec3(0.1f, 5.0f, 3.0f), Vec3(0, -1, 0), 10.0f, &hit));
  EXPECT_NEAR(hit.point.y, 2.1f, 1e-3f) << "the box still spans the plank's own extent";
}

// A push through the centre of mass moves the body without turning it; the same push at the
// plank's end also turns it, about the centre of mass wherever that is.
TEST_F(BodyPoseTest, AForceAwayFromTheCentreOfMassTurnsTheBody) {
  struct Case {
    const char* name;
    Vec3 centerOfMass;
    Vec3 pushAt;  // local
    bool turns;
  };
  const Case cases[] = {
      {"through the middle", Vec3(0.0f), Vec3(0.0f), false},
      {"at the end", Vec3(0.0f), Vec3(1.0f, 0.0f, 0.0f), true},
      {"through a shifted centre", Vec3(1.0f, 0.0f, 0.0f), Vec3(1.0f, 0.0f, 0.0f), false},
  };
  for (const Case& c : cases) {
    Rigidbody& body = Plank(c.name, Vec3(0.0f, 5.0f, 0.0f));
    body.centerOfMass = c.centerOfMass;
    Frame();
    body.AddForceAtPosition(Vec3(0.0f, 0.0f, 2.0f), body.transform().TransformPoint(c.pushAt),
                            ForceMode::Impulse);
    Frame();
    EXPECT_GT(body.velocity().z, 0.1f) << c.name;
    EXPECT_EQ(glm::length(body.angularVelocity()) > 0.1f, c.turns) << c.name;
    scene_.Destroy(body.gameObject());
    Frame();
  }
}

// A body drawn between steps shows, for each frame, the pose that fraction of a step past the
// step before; the simulation underneath goes on exactly as for a body that is not.
TEST_F(BodyPoseTest, AnInterpolatedBodyIsDrawnBetweenItsLastTwoSteps) {
  Rigidbody& drawn = Plank("Drawn", Vec3(0.0f, 5.0f, 0.0f));
  Rigidbody& plain = Plank("Plain", Vec3(0.0f, 5.0f, 10.0f));
  drawn.interpolate = true;
  for (Rigidbody* body : {&drawn, &plain}) body->SetVelocity(Vec3(3.0f, 0.0f, 0.0f));
  std::vector<float> drawnX;
  std::vector<float> plainX;
  for (int frame = 0; frame < 12; ++frame) {
    Frame(1, 1.0f / 60.0f);
    drawnX.push_back(drawn.transform().position().x);
    plainX.push_back(plain.transform().position().x);
  }
  // At 3 m/s a frame of 1/60 s is 5 cm: the drawn body moves that much every frame, while the
  // plain one jumps 6 cm at a step and stands still in the frames without one.
  for (std::size_t i = 3; i < drawnX.size(); ++i) {
    EXPECT_NEAR(drawnX[i] - drawnX[i - 1], 0.05f, 1e-3f) << "frame " << i;
  }
  bool stood = false;
  for (std::size_t i = 1; i < plainX.size(); ++i) stood = stood || plainX[i] == plainX[i - 1];
  EXPECT_TRUE(stood);
  // One step behind at most, and the same path once the step is taken.
  EXPECT_LE(plainX.back() - drawnX.back(), 0.06f + 1e-4f);
  EXPECT_GE(plainX.back() - drawnX.back(), 0.0f);
  physics().Step(engine::Clock::kFixedDeltaTime);
  EXPECT_FLOAT_EQ(drawn.transform().position().x, plain.transform().position().x);
}

TEST_F(BodyPoseTest, GameCodeMovingAnInterpolatedBodyTeleportsItWithoutADrawnSweep) {
  Rigidbody& body = Plank("Plank", Vec3(0.0f, 5.0f, 0.0f));
  body.interpolate = true;
  body.SetVelocity(Vec3(3.0f, 0.0f, 0.0f));
  Frame(5, 1.0f / 60.0f);
  body.transform().SetPosition(Vec3(50.0f, 5.0f, 0.0f));
  // Frames with and without a step: the body is never drawn back between the old place and
  // the new one.
  for (int frame = 0; frame < 6; ++frame) {
    Frame(1, 1.0f / 60.0f);
    EXPECT_GE(body.transform().position().x, 50.0f) << "frame " << frame;
    EXPECT_LT(body.transform().position().x, 50.5f) << "frame " << frame;
  }
}

}  // namespace
}  // namespace physicstest
