#pragma once

// The selected vehicle driven west along the avenue from its east end, at town speed, for the
// benches that time a frame or a physics step while driving.

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"
#include "game/GameLevel/GameManager.h"
#include "packages/vehicle/VehicleController.h"

namespace benchsupport {

inline constexpr float kCruise_kmh = 40.0f;
// In the avenue's westbound lane near its east end: 200 m of road ahead.
inline constexpr engine::Vec3 kCourseStart{95.0f, 0.0f, 4.5f};
inline constexpr float kWestward_deg = 270.0f;

// Gets into the selected vehicle and puts it at the start of the course. Null when the level
// has no vehicle to drive.
inline vehicle::VehicleController* StartDriving(engine::Scene& scene) {
  auto* manager = scene.FindObjectOfType<game::GameManager>();
  if (!manager || !manager->SeciliArac()) return nullptr;
  manager->KontrolcuAc(1);
  engine::GameObject* car = manager->SeciliArac();
  const engine::Quat westward = engine::AngleAxis(kWestward_deg, engine::kUp);
  car->transform().SetPositionAndRotation(kCourseStart, westward);
  // Over any move the level's start-up still has waiting for the next step.
  if (auto* body = car->GetComponent<engine::Rigidbody>()) {
    body->MovePosition(kCourseStart);
    body->MoveRotation(westward);
  }
  return manager->Suruyor() ? manager->AracKontrol() : nullptr;
}

// The throttle held below the cruising speed and let go above it, as a driver holds the speed.
inline void Cruise(engine::Input& input, const vehicle::VehicleController& car) {
  input.SetKey("w", car.speed() < kCruise_kmh);
}

}  // namespace benchsupport
