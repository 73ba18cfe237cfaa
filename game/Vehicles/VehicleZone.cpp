/*
 * Passes trigger events through the contact filter and calls the derived zone's hooks only when
 * the vehicle as a whole arrives, stays or leaves. A derived class that overrides Start or
 * OnDisable must call the base one, which sets the references or clears the contacts.
 */
#include "game/Vehicles/VehicleZone.h"

#include "engine/core/Scene.h"
#include "game/GameLevel/GameManager.h"
#include "packages/vehicle/VehicleController.h"

namespace game {

DK_REFLECT(VehicleZone) {
  DK_FIELD(gameManager);
  DK_FIELD(vehicleController);
}

void VehicleZone::Start() {
  GameManager* manager = scene().FindObjectOfType<GameManager>();
  gameManager = engine::Ref<GameManager>(manager);
  // Taken once: the controller handed to VehicleStays is the one selected when the zone started.
  if (manager) vehicleController = engine::Ref<vehicle::VehicleController>(manager->AracKontrol());
}

void VehicleZone::OnDisable() {
  // Switched off, the zone's contacts end without a leave; they come in anew when it is back.
  vehicle_.Clear();
}

void VehicleZone::OnTriggerEnter(engine::Collider& other) {
  GameManager* manager = gameManager.get();
  // The contact is recorded before the hook runs.
  if (manager && vehicle_.Enter(other)) VehicleEnters(*manager);
}

void VehicleZone::OnTriggerStay(engine::Collider& other) {
  GameManager* manager = gameManager.get();
  if (manager && vehicle_.Stay(other)) VehicleStays(*manager, vehicleController.get());
}

void VehicleZone::OnTriggerExit(engine::Collider& other) {
  GameManager* manager = gameManager.get();
  if (manager && vehicle_.Exit(other)) VehicleLeaves(*manager);
}

}  // namespace game
