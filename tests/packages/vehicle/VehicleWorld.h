#pragma once

#include <gtest/gtest.h>

#include "engine/core/Math.h"
#include "engine/input/Input.h"
#include "packages/vehicle/VehicleController.h"
#include "tests/support/TestWorld.h"

namespace engine {
class RaycastVehicle;
class Rigidbody;
}  // namespace engine

namespace vehicletest {

// A flat floor 3 km square and a one-tonne car on it, front-wheel steered and rear-wheel
// driven, in an application running at 60 frames a second.
class VehicleWorld : public ::testing::Test {
 protected:
  VehicleWorld();

  engine::Scene& scene() { return world_.scene(); }
  engine::Input& input() { return world_.app().input(); }
  void Wait(float seconds) { world_.Wait(seconds); }
  void Key(const char* name, bool down) { input().SetKey(name, down); }

  vehicle::VehicleController& car() { return *car_; }
  engine::RaycastVehicle& physics();
  engine::Rigidbody& body();
  vehicle::VehicleWheel& wheel(vehicle::Corner corner) { return *car_->wheel(corner); }
  engine::Vec3 position() const;

 private:
  testsupport::TestWorld world_;
  vehicle::VehicleController* car_ = nullptr;
};

}  // namespace vehicletest
