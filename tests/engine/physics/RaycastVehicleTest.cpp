// Wheels on springs: ride height, rest, driving, steering, braking, the wheels' drawn pose,
// and what the rays take for ground.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Finite.h"
#include "engine/physics/RaycastVehicle.h"
#include "engine/physics/Rigidbody.h"
#include "tests/engine/physics/PhysicsFixture.h"

namespace physicstest {
namespace {

using engine::GameObject;
using engine::RaycastVehicle;
using engine::Rigidbody;
using engine::WheelDef;

// Mass and gravity set the expected wheel load of 1200 * 9.81 / 4 = 2943 N. Gravity is repeated
// here rather than read from the engine, so the ride heights below hold only while the simulation
// uses the same value.
constexpr float kMass = 1200.0f;
constexpr float kGravity = 9.81f;
constexpr float kMountY = 0.45f;
// Front is +z and left is -x. The order must match the Wheel enum, because Car adds the wheels in
// this order and the tests then use the enum values as wheel indices.
constexpr std::array<Vec3, 4> kMounts{{{-0.75f, kMountY, 1.3f},
                                       {0.75f, kMountY, 1.3f},
                                       {-0.75f, kMountY, -1.3f},
                                       {0.75f, kMountY, -1.3f}}};
enum Wheel { FrontLeft, FrontRight, RearLeft, RearRight };

class RaycastVehicleTest : public PhysicsFixture {
 protected:
  // A floor with its top at y = 0.
  void Floor(bool trigger = false) {
    Box("Floor", Vec3(0.0f, -0.5f, 0.0f), Vec3(400, 1, 400), trigger);
  }

  // A car whose origin is on the ground when its springs carry it at rest with the default
  // wheel: 0.32 m radius, 0.2 m springs sinking g / (4 * 35) = 0.07 m.
  RaycastVehicle& Car(Vec3 position, float suspensionRest_m = 0.2f, float camber_deg = 0.0f) {
    GameObject& car = Object("Car", position);
    // The box spans y = 0.25 to 0.95 above the car's origin, so at ride height it clears the floor
    // by 0.25 m and the wheels alone carry the car.
    auto& body = car.AddComponent<engine::BoxCollider>();
    body.SetCenter(Vec3(0.0f, 0.6f, 0.0f));
    body.SetSize(Vec3(1.7f, 0.7f, 4.0f));
    auto& rigidbody = car.AddComponent<Rigidbody>();
    rigidbody.mass = kMass;
    // The centre of mass lies below the middle of the box, at 0.35 against 0.6, which helps the
    // car stay upright when it turns and brakes.
    rigidbody.centerOfMass = Vec3(0.0f, 0.35f, 0.0f);
    rigidbody.interpolate = true;
    auto& vehicle = car.AddComponent<RaycastVehicle>();
    for (std::size_t i = 0; i < kMounts.size(); ++i) {
      WheelDef wheel;
      wheel.mount_m = kMounts[i];
      wheel.suspensionRest_m = suspensionRest_m;
      wheel.camber_deg = camber_deg;
      const int index = vehicle.AddWheel(wheel);
      // The hub is a child of the car, so its local pose can be compared directly with the mount
      // points.
      GameObject& hub = scene_.CreateObject("Wheel" + std::to_string(i), &car.transform());
      vehicle.SetWheelObject(index, &hub);
    }
    return vehicle;
  }

  // Height of the car's origin once settled: wheel radius plus spring rest length, less the sag
  // and the mount height. For 0.2 m that is 0.32 + 0.2 - 0.07 - 0.45, about 0; for 0.3 m it is
  // about 0.1. Radius and stiffness come from a default WheelDef, as in Car, so a changed default
  // moves both together.
  static float RestHeight(float suspensionRest_m) {
    const WheelDef wheel;
    return wheel.radius_m + suspensionRest_m - kGravity / (4.0f * wheel.stiffness) - kMountY;
  }

  // Drives the rear wheels only, with the given force on each. The force stays set over later
  // frames until another call replaces it, so coasting needs an explicit 0.
  static void Drive(RaycastVehicle& car, float newtons) {
    car.SetEngineForce(RearLeft, newtons);
    car.SetEngineForce(RearRight, newtons);
  }
  static void Brake(RaycastVehicle& car, float newtons) {
    for (int i = 0; i < car.wheelCount(); ++i) car.SetBrake(i, newtons);
  }
  // Dereferences the lookup unchecked, so call it only while the car still has its Rigidbody.
  static Rigidbody& BodyOf(RaycastVehicle& car) {
    return *car.gameObject().GetComponent<Rigidbody>();
  }
};

// The springs carry the body at the height their rest length gives, still: it neither sinks
// over time nor trembles once settled.
TEST_F(RaycastVehicleTest, TheSpringsCarryTheBodyStillAtTheirRideHeight) {
  Floor();
  for (float rest : {0.2f, 0.3f}) {
    // Starting 0.1 m above the ride height makes the springs work through a real bounce before the
    // measurement.
    RaycastVehicle& car = Car(Vec3(0.0f, RestHeight(rest) + 0.1f, 0.0f), rest);
    Frame(150);  // three seconds to settle
    float lowest = 1e9f;
    float highest = -1e9f;
    // The spread is taken over the next seven seconds, because a single reading at the end could
    // not tell a resting body from a trembling one.
    for (int frame = 0; frame < 350; ++frame) {
      Frame();
      const float y = car.transform().position().y;
      lowest = std::min(lowest, y);
      highest = std::max(highest, y);
    }
    EXPECT_NEAR(car.transform().position().y, RestHeight(rest), 0.01f) << "rest " << rest;
    EXPECT_LT(highest - lowest, 0.001f) << "rest " << rest;
    EXPECT_GT(car.transform().up().y, 0.9999f) << "rest " << rest;
    for (int i = 0; i < car.wheelCount(); ++i) {
      EXPECT_TRUE(car.contact(i).grounded);
      // An even share is 2943 N; the tolerance of 120 N is about 4 percent of it.
      EXPECT_NEAR(car.contact(i).load_N, kMass * kGravity / 4.0f, kMass * 0.1f)
          << "wheel " << i << " rest " << rest;
    }
    // The next pass builds its car at the same spot, so this one has to be gone first. The frame
    // lets the destruction take effect, and car must not be used after it.
    scene_.Destroy(car.gameObject());
    Frame();
  }
}

TEST_F(RaycastVehicleTest, ItDrivesOffTurnsToTheRightAndBrakesToAStop) {
  Floor();
  RaycastVehicle& car = Car(Vec3(0.0f, RestHeight(0.2f), 0.0f));
  Frame(50);
  Drive(car, 1500.0f);
  Frame(150);
  // Two wheels at 1500 N give 3000 / 1200 = 2.5 m/s², or 7.5 m/s after three seconds without
  // losses. The bound of 4 leaves room for drag and slip.
  EXPECT_GT(car.forwardSpeed(), 4.0f);
  EXPECT_NEAR(car.transform().position().x, 0.0f, 0.05f) << "straight ahead";
  car.SetSteering(FrontLeft, 15.0f);
  car.SetSteering(FrontRight, 15.0f);
  Frame(50);
  EXPECT_GT(car.transform().position().x, 0.3f) << "positive steering turns right";
  EXPECT_GT(car.transform().forward().x, 0.1f);
  // The engine force has to be cleared first, or it would keep pushing against the brakes.
  Drive(car, 0.0f);
  Brake(car, 6000.0f);
  Frame(150);
  EXPECT_NEAR(car.forwardSpeed(), 0.0f, 0.05f);
  EXPECT_GT(car.transform().up().y, 0.99f);
}

// A wheel's object sits at the end of its spring; camber tilts its top towards the car's
// middle on either side, and a steered wheel points where it steers.
TEST_F(RaycastVehicleTest, WheelObjectsShowTheSpringCamberAndSteering) {
  Floor();
  RaycastVehicle& car = Car(Vec3(0.0f, RestHeight(0.2f), 0.0f), 0.2f, -5.0f);
  car.SetSteering(FrontLeft, 20.0f);
  Frame(150);
  for (int i = 0; i < car.wheelCount(); ++i) {
    const engine::Transform& hub = car.wheelObject(i)->transform();
    // The hub hangs straight below its mount by the current spring length, so the expected
    // position follows the compression the contact reports.
    const Vec3 expected =
        kMounts[static_cast<std::size_t>(i)] - Vec3(0.0f, car.contact(i).suspension_m, 0.0f);
    EXPECT_NEAR(glm::distance(hub.localPosition(), expected), 0.0f, 1e-3f)
        << "wheel " << i << " at " << hub.localPosition().y << " not " << expected.y;
    // The axle dips towards the middle as the top of the wheel leans in.
    const Vec3 axle = hub.localRotation() * engine::kRight;
    // The axle vector points to the car's right, which is inwards on a left wheel and outwards on
    // a right one. The sign folds both into one check: the inner end sits sin(5°) = 0.087 lower
    // per unit of axle.
    const float inwards = kMounts[static_cast<std::size_t>(i)].x < 0.0f ? 1.0f : -1.0f;
    EXPECT_NEAR(axle.y * inwards, -std::sin(glm::radians(5.0f)), 1e-4f) << "wheel " << i;
  }
  const auto axleOf = [&car](int wheel) {
    return car.wheelObject(wheel)->transform().localRotation() * engine::kRight;
  };
  // Turning right by 20° swings the axle's right end backwards, hence the minus. Camber shortens
  // the horizontal part by cos(5°), giving -0.342 * 0.996 = -0.341.
  EXPECT_NEAR(axleOf(FrontLeft).z, -std::sin(glm::radians(20.0f)) * std::cos(glm::radians(5.0f)),
              1e-4f);
  // Only the left front wheel was steered, so its neighbour must still point straight ahead.
  EXPECT_NEAR(axleOf(FrontRight).z, 0.0f, 1e-4f);
}

TEST_F(RaycastVehicleTest, TriggersAreNoGround) {
  Floor(true);
  RaycastVehicle& car = Car(Vec3(0.0f, 1.0f, 0.0f));
  Frame(20);
  EXPECT_FALSE(car.contact(RearLeft).grounded);
  EXPECT_LT(car.transform().position().y, 0.5f) << "it falls through the zone";
}

TEST_F(RaycastVehicleTest, ItWaitsForItsBodyAndLetsGoOfItWhenTheBodyGoes) {
  Floor();
  RaycastVehicle& car = Car(Vec3(0.0f, RestHeight(0.2f), 0.0f));
  Rigidbody& body = BodyOf(car);
  Frame(20);
  // Disabling the body must also clear the wheel contacts, not leave the last ones standing.
  body.SetEnabled(false);
  Frame(5);
  EXPECT_FALSE(car.contact(RearLeft).grounded) << "not simulated";
  body.SetEnabled(true);
  Frame(50);
  EXPECT_TRUE(car.contact(RearLeft).grounded);
  // A spell as a kinematic body must not upset the springs: afterwards the car has to return to
  // the same ride height.
  body.isKinematic = true;
  Frame(5);
  body.isKinematic = false;
  Frame(50);
  EXPECT_NEAR(car.transform().position().y, RestHeight(0.2f), 0.01f);
  // This destroys the component alone and leaves the car with its vehicle, which stays counted
  // until the whole object goes. The body reference is dead from here on.
  scene_.Destroy(body);
  Frame(5);
  EXPECT_EQ(physics().vehicleCount(), 1u);
  scene_.Destroy(car.gameObject());
  Frame();
  EXPECT_EQ(physics().vehicleCount(), 0u);
}

TEST_F(RaycastVehicleTest, UnusableSettingsAreRepairedAndBadIndicesRefused) {
  Floor();
  RaycastVehicle& car = Car(Vec3(0.0f, RestHeight(0.2f), 0.0f));
  // Starting from a working wheel keeps every other field valid, so only the three values below
  // need repair.
  WheelDef broken = car.wheel(FrontLeft);
  broken.radius_m = std::nanf("");
  broken.suspensionRest_m = -1.0f;
  broken.suspensionTravel_m = 5.0f;
  car.SetWheel(FrontLeft, broken);
  EXPECT_EQ(car.wheel(FrontLeft).radius_m, WheelDef().radius_m);
  EXPECT_GT(car.wheel(FrontLeft).suspensionRest_m, 0.0f);
  EXPECT_LE(car.wheel(FrontLeft).suspensionTravel_m, car.wheel(FrontLeft).suspensionRest_m);
  // The car has wheels 0 to 3, so index 7 must be ignored without harm.
  car.SetEngineForce(7, 100.0f);
  car.SetSteering(RearLeft, std::nanf(""));
  EXPECT_EQ(car.steering(RearLeft), 0.0f);
  EXPECT_FALSE(car.contact(-1).grounded);
  Frame(20);
  // A NaN that slipped into the simulation would spread to the pose within these frames.
  EXPECT_TRUE(engine::IsFinite(car.transform().position()));
}

}  // namespace
}  // namespace physicstest
