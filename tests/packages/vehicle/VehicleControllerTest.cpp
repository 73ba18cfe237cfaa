#include "packages/vehicle/VehicleController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/audio/ClipSynth.h"
#include "engine/core/GameObject.h"
#include "engine/physics/RaycastVehicle.h"
#include "engine/physics/Rigidbody.h"
#include "packages/vehicle/Customization.h"
#include "tests/packages/vehicle/VehicleWorld.h"

namespace vehicletest {
namespace {

using engine::Vec3;
using vehicle::Corner;

class VehicleControllerTest : public VehicleWorld {
 protected:
  // Holds a key for `seconds`.
  void Hold(const char* key, float seconds) {
    Key(key, true);
    Wait(seconds);
    Key(key, false);
  }
};

TEST_F(VehicleControllerTest, WithTheEngineOffThePedalsDoNothing) {
  Hold("w", 2.0f);
  EXPECT_LT(car().speed(), 0.5f);
  EXPECT_FALSE(car().engineRunning());
}

// Away on the forward pedal through the gears; the back pedal brakes it to a stop and then
// backs it up, slower than it went forwards.
TEST_F(VehicleControllerTest, DrivesOffShiftsUpBrakesAndReverses) {
  car().StartEngine();
  Hold("w", 5.0f);
  EXPECT_GT(car().forwardSpeed(), 35.0f);
  EXPECT_LT(car().forwardSpeed(), 80.0f);
  EXPECT_GE(car().gear(), 2);
  const Vec3 velocity = body().velocity();
  EXPECT_NEAR(car().speed(), std::hypot(velocity.x, velocity.z) * 3.6f, 1e-3f) << "km/h";
  EXPECT_NEAR(position().x, 0.0f, 0.1f) << "straight ahead";
  Key("s", true);
  float fastestBack = 0.0f;
  bool stopped = false;
  for (int frame = 0; frame < 480; ++frame) {
    Wait(1.0f / 60.0f);
    stopped = stopped || std::abs(car().forwardSpeed()) < 1.0f;
    fastestBack = std::min(fastestBack, car().forwardSpeed());
  }
  Key("s", false);
  EXPECT_TRUE(stopped);
  EXPECT_EQ(car().gear(), vehicle::Gearbox::kReverse);
  EXPECT_LT(fastestBack, -10.0f);
  EXPECT_GT(fastestBack, -car().reverseTopSpeed_kmh - 2.0f);
}

TEST_F(VehicleControllerTest, TheHandBrakeStopsItAndTheTopSpeedHolds) {
  car().StartEngine();
  Hold("w", 25.0f);
  EXPECT_NEAR(car().speed(), car().topSpeed_kmh, 3.0f);
  Key("space", true);
  Wait(7.0f);  // from 108 km/h at seven tenths of g
  EXPECT_LT(car().speed(), 1.0f);
  EXPECT_GT(car().transform().up().y, 0.99f);
  EXPECT_GT(car().transform().forward().z, 0.99f) << "in a straight line";
}

// Standing with the engine running and no pedal held, it neither creeps nor trembles.
TEST_F(VehicleControllerTest, StandingItHoldsStill) {
  car().StartEngine();
  Wait(1.0f);
  const Vec3 start = position();
  float highest = start.y;
  float lowest = start.y;
  for (int frame = 0; frame < 300; ++frame) {
    Wait(1.0f / 60.0f);
    highest = std::max(highest, position().y);
    lowest = std::min(lowest, position().y);
  }
  EXPECT_LT(glm::distance(position(), start), 0.001f);
  EXPECT_LT(highest - lowest, 0.001f);
}

TEST_F(VehicleControllerTest, SteeringNarrowsWithSpeed) {
  struct Case {
    float speed_kmh;
    float limit_deg;
  };
  const Case cases[] = {{0.0f, 32.0f},  {55.0f, 19.0f}, {-55.0f, 19.0f},
                        {110.0f, 6.0f}, {200.0f, 6.0f}, {std::nanf(""), 32.0f}};
  for (const Case& c : cases) {
    EXPECT_NEAR(car().SteerLimit(c.speed_kmh), c.limit_deg, 1e-3f) << c.speed_kmh;
  }
}

// A full turn at town speed: it goes round, leaning a little, and stays on its wheels.
TEST_F(VehicleControllerTest, AFullTurnAtTownSpeedKeepsItOnItsWheels) {
  car().StartEngine();
  Key("w", true);
  while (car().forwardSpeed() < 45.0f) Wait(0.1f);
  Key("w", false);
  Key("d", true);
  const float heading =
      glm::degrees(std::atan2(car().transform().forward().x, car().transform().forward().z));
  float lowestUp = 1.0f;
  for (int frame = 0; frame < 240; ++frame) {
    Wait(1.0f / 60.0f);
    lowestUp = std::min(lowestUp, car().transform().up().y);
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(physics().contact(i).grounded) << "frame " << frame;
  }
  Key("d", false);
  EXPECT_GT(lowestUp, 0.97f);
  EXPECT_FALSE(car().IsOverturned());
  EXPECT_GT(position().x, 5.0f) << "it turned right";
  const engine::Vec3 now = car().transform().forward();
  EXPECT_GT(std::abs(glm::degrees(std::atan2(now.x, now.z)) - heading), 60.0f);
}

// The garage's calls reach both wheels of their axle and no other; the springs' length sets
// the ride height of that end, and camber leans the wheels.
TEST_F(VehicleControllerTest, CamberAndSuspensionGoToTheirAxleAndChangeTheRide) {
  vehicle::SetRearCambers(car(), 4.0f);
  vehicle::SetFrontSuspensionDistances(car(), 0.1f);
  Wait(2.0f);
  for (const auto& ref : car().wheels) {
    const vehicle::VehicleWheel& w = *ref;
    const float camber = w.front() ? 0.0f : 4.0f;
    EXPECT_FLOAT_EQ(w.camber(), camber) << w.gameObject().name();
    EXPECT_FLOAT_EQ(w.suspensionDistance(), w.front() ? 0.1f : 0.2f) << w.gameObject().name();
    // The top of a wheel with positive camber leans out: its axle rises towards the middle.
    const Vec3 axle = w.transform().localRotation() * engine::kRight;
    const float inwards = w.transform().localPosition().x < 0.0f ? 1.0f : -1.0f;
    EXPECT_NEAR(axle.y * inwards, std::sin(glm::radians(camber)), 1e-3f) << w.gameObject().name();
  }
  // The front stands 0.1 m lower over 2.6 m of wheelbase: the nose points down.
  EXPECT_NEAR(car().transform().forward().y, -0.1f / 2.6f, 0.005f);
  vehicle::SetRearCambers(car(), std::nanf(""));
  EXPECT_FLOAT_EQ(wheel(Corner::RearLeft).camber(), 4.0f) << "nonsense is ignored";
}

TEST_F(VehicleControllerTest, TheEngineSoundsWhileItRunsAndRevsWithTheSpeed) {
  auto& sound = car().gameObject().AddComponent<engine::AudioSource>();
  sound.playOnAwake = false;
  car().engineSound = engine::Ref<engine::AudioSource>(sound);
  car().engineClip = engine::ClipSynth::Beep("Engine", 55.0f, 0.1f);
  car().StartEngine();
  Wait(0.1f);
  EXPECT_TRUE(sound.isPlaying());
  EXPECT_TRUE(sound.loop);
  EXPECT_EQ(sound.clip.name(), "Engine");
  const float idle = sound.pitch;
  Hold("w", 2.0f);
  EXPECT_GT(sound.pitch, idle);
  car().StopEngine();
  EXPECT_FALSE(sound.isPlaying());
}

}  // namespace
}  // namespace vehicletest
