/*
 * Checks that a chase camera jumps to a new target, swings round after a turn and moves in front
 * of a wall. The car comes settled from VehicleWorld, and the camera is read through Offset(),
 * which gives its place as seen from the car, so the same expectations hold whichever way the car
 * faces.
 */
#include "packages/vehicle/VehicleCamera.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "tests/packages/vehicle/VehicleWorld.h"

namespace vehicletest {
namespace {

using engine::Vec3;

class VehicleCameraTest : public VehicleWorld {
 protected:
  VehicleCameraTest() {
    engine::GameObject& object = scene().CreateObject("Chase camera");
    // Far from the car, so staying put and jumping behind it cannot be confused.
    object.transform().SetPosition(Vec3(50.0f, 20.0f, 50.0f));
    camera = &object.AddComponent<vehicle::VehicleCamera>();
  }
  // The camera's place relative to the car, in the car's level frame.
  Vec3 Offset() {
    // x is to the car's right and z is ahead. For a car facing +x, a camera at d = (-6, 2, 0)
    // gives (0, 2, -6), straight behind.
    const engine::Vec3 d = camera->transform().position() - car().transform().position();
    const engine::Vec3 f = car().transform().forward();
    return {d.x * f.z - d.z * f.x, d.y, d.x * f.x + d.z * f.z};
  }
  vehicle::VehicleCamera* camera = nullptr;
};

TEST_F(VehicleCameraTest, WithoutATargetItStaysAndGivenOneItJumpsBehindIt) {
  Wait(0.5f);
  EXPECT_EQ(camera->transform().position(), Vec3(50.0f, 20.0f, 50.0f));
  EXPECT_EQ(camera->target(), nullptr);
  camera->SetTarget(&car());
  // A single frame, too short for a gradual approach from 50 m away.
  Wait(1.0f / 60.0f);
  EXPECT_NEAR(Offset().z, -car().chaseDistance_m, 0.01f);
  EXPECT_NEAR(Offset().y, car().chaseHeight_m, 0.01f);
  const Vec3 look = camera->transform().forward();
  EXPECT_GT(look.z, 0.9f) << "looking along the car";
  EXPECT_LT(look.y, 0.0f) << "and down at it";
}

TEST_F(VehicleCameraTest, ItSwingsRoundAfterATurnWithoutSnapping) {
  camera->SetTarget(&car());
  VehicleWorld::car().StartEngine();
  Key("w", true);
  Wait(3.0f);
  EXPECT_NEAR(Offset().x, 0.0f, 0.2f) << "straight behind on a straight";
  Key("d", true);
  Wait(0.5f);
  // When the car turns right, a camera that stays behind moves to its right side: 6 m back and 5
  // degrees of turn give 6 * sin(5) = 0.52 m.
  EXPECT_GT(Offset().x, 0.3f) << "still where the car came from, swinging round";
  Key("d", false);
  Wait(4.0f);
  EXPECT_NEAR(Offset().x, 0.0f, 0.3f) << "behind again";
  EXPECT_NEAR(Offset().z, -car().chaseDistance_m, 0.5f);
}

TEST_F(VehicleCameraTest, AWallBetweenThemDrawsItIn) {
  camera->SetTarget(&car());
  engine::GameObject& wall = scene().CreateObject("Wall");
  // The near face is at z = -3.85, clear of the car's tail at -2.
  wall.transform().SetPosition(Vec3(0.0f, 2.0f, -4.0f));
  wall.AddComponent<engine::BoxCollider>().SetSize(Vec3(10.0f, 4.0f, 0.3f));
  Wait(0.5f);
  EXPECT_GT(Offset().z, -3.9f) << "in front of the wall";
  EXPECT_LT(Offset().z, -3.0f);
  scene().Destroy(wall);
  Wait(2.0f);
  EXPECT_NEAR(Offset().z, -car().chaseDistance_m, 0.01f) << "and back out once it is gone";
}

}  // namespace
}  // namespace vehicletest
