/*
 * Watches the selected vehicle at each physics step and moves it to a start point when it is too
 * low or has been overturned too long. Recover can also be called directly; it finds the nearest
 * point, moves the vehicle, stops its motion, and then updates the camera or the map icon.
 */
#include "game/Vehicles/VehicleRecovery.h"

#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/Rigidbody.h"
#include "engine/time/Clock.h"
#include "game/GameLevel/GameManager.h"
#include "packages/vehicle/VehicleCamera.h"
#include "packages/vehicle/VehicleController.h"

namespace game {

DK_REFLECT(VehicleRecovery) {
  DK_FIELD(gameManager);
  DK_FIELD(lowestY_m);
  DK_FIELD(overturnedFor_s);
  DK_OP(Recover);
}

void VehicleRecovery::Start() {
  if (!gameManager) gameManager = engine::Ref<GameManager>(scene().FindObjectOfType<GameManager>());
}

void VehicleRecovery::FixedUpdate() {
  GameManager* manager = gameManager.get();
  const vehicle::VehicleController* controller = manager ? manager->AracKontrol() : nullptr;
  // While the controller is off the overturned time is neither counted nor reset.
  if (!controller || !controller->isActiveAndEnabled()) return;
  // Only unbroken time counts: at 0.02 s a step, 2 s takes about 100 steps in a row, and one
  // upright step starts it over.
  overturned_s_ = controller->IsOverturned() ? overturned_s_ + time().fixedDeltaTime() : 0.0f;
  if (controller->transform().position().y < lowestY_m || overturned_s_ >= overturnedFor_s) {
    Recover();
  }
}

bool VehicleRecovery::Recover() {
  // Reset before the early returns, so an overturned vehicle with no start point is tried again
  // after a full wait, not at each step.
  overturned_s_ = 0.0f;
  GameManager* manager = gameManager.get();
  engine::GameObject* vehicle = manager ? manager->SeciliArac() : nullptr;
  if (!vehicle) return false;
  const engine::Vec3 at = vehicle->transform().position();
  const engine::Transform* nearest = nullptr;
  float best = std::numeric_limits<float>::infinity();
  for (const ObjectRef& point : manager->AracSpawnKonumlar) {
    if (!point) continue;
    const engine::Vec3 d = point->transform().position() - at;
    // Across the ground: how deep it fell says nothing of where it was.
    const float distance = d.x * d.x + d.z * d.z;
    // Squared distances compare the same as real ones: offsets (3, 4) give 25 and beat (6, 0) with
    // 36. On a tie the earlier point stays.
    if (distance < best) {
      best = distance;
      nearest = &point->transform();
    }
  }
  if (!nearest) return false;
  vehicle->transform().SetPositionAndRotation(nearest->position(), nearest->rotation());
  if (auto* body = vehicle->GetComponent<engine::Rigidbody>()) {
    // Moving the transform does not stop the body; the speed of the fall or roll would carry on
    // from the new place.
    body->SetVelocity(engine::Vec3(0.0f));
    body->SetAngularVelocity(engine::Vec3(0.0f));
  }
  if (manager->Suruyor()) {
    auto* camera = manager->AracAktif[0]->GetComponent<vehicle::VehicleCamera>();
    // Handing the camera the target it already has makes it start afresh behind the moved vehicle.
    if (camera && camera->target()) camera->SetTarget(camera->target());
  } else {
    manager->MapAracIconEkle();
  }
  manager->UyariYazdir(kWarning);
  return true;
}

}  // namespace game
