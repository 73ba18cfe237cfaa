/*
 * Steps the launched game for tests and finds its live objects. The accessors search again on each
 * call instead of keeping pointers, so they still work after Relaunch has replaced the
 * application, while references a test took earlier do not.
 */
#include "tests/game/Vehicles/VehicleLevel.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/log/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "packages/minimap/Minimap.h"
#include "tests/game/GameLevel/LaunchGame.h"

namespace vehicletest {

namespace {

// The walker's object sits at the middle of its capsule.
constexpr float kStanding_m = 0.9f;

}  // namespace

VehicleLevel::VehicleLevel() {
  engine::Log::SetEchoToStderr(false);
  Relaunch();
}

void VehicleLevel::Relaunch() {
  if (app_) app_->Quit();
  // The old application is gone before the next one opens the same folder; a plain assignment
  // would launch the new one first.
  app_.reset();
  app_ = gametest::LaunchGame(folder_.path());
  Wait(1.2f);  // past the start fade
}

void VehicleLevel::Wait(float seconds) {
  // Rounds up to whole frames: 1.2 s is 72 frames and 0.01 s is one. The small subtraction keeps a
  // product just over a whole number from costing an extra frame.
  Step(static_cast<int>(std::ceil(seconds * 60.0f - 1e-3f)));
}

game::GameManager& VehicleLevel::manager() {
  return *scene().FindObjectOfType<game::GameManager>();
}

engine::GameObject& VehicleLevel::vehicle() {
  return *manager().SeciliArac();
}

vehicle::VehicleController& VehicleLevel::controller() {
  return *manager().AracKontrol();
}

engine::Rigidbody& VehicleLevel::body() {
  return *vehicle().GetComponent<engine::Rigidbody>();
}

engine::GameObject& VehicleLevel::player() {
  return *manager().PlayerAktif[0];
}

minimap::Minimap& VehicleLevel::map() {
  return *scene().FindObjectOfType<minimap::Minimap>(true);
}

engine::Vec3 VehicleLevel::Door() {
  const engine::GameObject* zone = nullptr;
  for (engine::Transform* child : vehicle().transform().children()) {
    if (child->gameObject().name() == "AracKapi") zone = &child->gameObject();
  }
  if (!zone) {
    ADD_FAILURE() << "no door zone";
    return engine::Vec3(0.0f);
  }
  // Takes x and z from the zone's collider, but the height from the walker's capsule standing on
  // ground at y = 0.
  const engine::Vec3 middle = zone->GetComponent<engine::BoxCollider>()->shapeCenter();
  return {middle.x, kStanding_m, middle.z};
}

void VehicleLevel::GetIn() {
  player().transform().SetPosition(Door());
  Step(3);
  manager().KontrolcuAc(1);
  Step();
}

void VehicleLevel::Roll(float speed_kmh) {
  // 36 km/h becomes 10 m/s.
  body().SetVelocity(vehicle().transform().forward() * (speed_kmh / 3.6f));
}

}  // namespace vehicletest
