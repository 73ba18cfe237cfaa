/*
 * Builds the world the vehicle tests share: a wide floor and a drivable car with four sprung
 * wheels. The constructor makes the body first, then the raycast vehicle and the controller, then
 * ties each wheel to both. It ends by letting the car settle, so tests and derived fixtures start
 * with a car at rest.
 */
#include "tests/packages/vehicle/VehicleWorld.h"

#include <array>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/log/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RaycastVehicle.h"
#include "engine/physics/Rigidbody.h"

namespace vehicletest {

namespace {

using engine::Vec3;
using vehicle::Corner;

// Mount points in the car's frame. The index is cast to Corner, so this order must match that
// enum: front pair first, left before right.
constexpr std::array<Vec3, 4> kMounts{
    {{-0.75f, 0.55f, 1.3f}, {0.75f, 0.55f, 1.3f}, {-0.75f, 0.55f, -1.3f}, {0.75f, 0.55f, -1.3f}}};

}  // namespace

VehicleWorld::VehicleWorld() {
  engine::Log::SetEchoToStderr(false);
  engine::Scene& s = scene();
  engine::GameObject& floor = s.CreateObject("Floor");
  // Half the floor's thickness down, which puts its top at y = 0.
  floor.transform().SetPosition(Vec3(0.0f, -0.5f, 0.0f));
  floor.AddComponent<engine::BoxCollider>().SetSize(Vec3(3000.0f, 1.0f, 3000.0f));

  engine::GameObject& car = s.CreateObject("Car");
  auto& shell = car.AddComponent<engine::BoxCollider>();
  shell.SetCenter(Vec3(0.0f, 0.75f, 0.0f));
  shell.SetSize(Vec3(1.7f, 0.9f, 4.0f));
  auto& rigidbody = car.AddComponent<engine::Rigidbody>();
  rigidbody.mass = 1100.0f;
  // Level with the underside of the shell (0.75 - 0.45 = 0.3), which helps keep the car upright in
  // turns.
  rigidbody.centerOfMass = Vec3(0.0f, 0.3f, 0.0f);
  rigidbody.interpolate = true;
  auto& wheels = car.AddComponent<engine::RaycastVehicle>();
  car_ = &car.AddComponent<vehicle::VehicleController>();
  for (int i = 0; i < 4; ++i) {
    engine::WheelDef def;
    def.mount_m = kMounts[static_cast<std::size_t>(i)];
    // A suspension distance of 0.2 m, as the garage first sets it.
    def.suspensionRest_m = vehicle::VehicleWheel::kSpringBase_m + 0.2f;
    def.suspensionTravel_m = 0.2f;
    // This index ties the hub object and the wheel component to the same physics wheel.
    const int index = wheels.AddWheel(def);
    engine::GameObject& hub = s.CreateObject("Wheel" + std::to_string(i), &car.transform());
    wheels.SetWheelObject(index, &hub);
    auto& wheel = hub.AddComponent<vehicle::VehicleWheel>();
    // Set before front() is asked, because steering and drive are worked out from it: the front
    // wheels steer and the rear ones drive.
    wheel.corner = static_cast<Corner>(i);
    wheel.steers = wheel.front();
    wheel.drives = !wheel.front();
    wheel.physics = engine::Ref<engine::RaycastVehicle>(wheels);
    wheel.index = index;
    car_->wheels[static_cast<std::size_t>(i)] = engine::Ref<vehicle::VehicleWheel>(wheel);
  }
  Wait(1.0f);  // settled on its springs
}

// Dereferenced without a null check because the constructor adds the component; the same goes for
// body().
engine::RaycastVehicle& VehicleWorld::physics() {
  return *car_->gameObject().GetComponent<engine::RaycastVehicle>();
}

engine::Rigidbody& VehicleWorld::body() {
  return *car_->gameObject().GetComponent<engine::Rigidbody>();
}

engine::Vec3 VehicleWorld::position() const {
  return car_->transform().position();
}

}  // namespace vehicletest
