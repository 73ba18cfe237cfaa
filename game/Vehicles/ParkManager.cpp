#include "game/Vehicles/ParkManager.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/Common/SoundSlots.h"
#include "game/GameLevel/GameManager.h"
#include "game/Vehicles/FuelRules.h"
#include "packages/vehicle/VehicleController.h"

namespace game {

namespace {

constexpr engine::Color kBlue{0.0f, 0.0f, 1.0f, 1.0f};

}  // namespace

DK_REFLECT(ParkManager) {
  DK_OP(ElFreni);
}

void ParkManager::OnDisable() {
  VehicleZone::OnDisable();
  Paint(false);
}

void ParkManager::Paint(bool blue) {
  auto* sprite = gameObject().GetComponentInChildren<engine::MeshRenderer>(true);
  if (!sprite || (!blue && !sprite->hasOwnMaterial())) return;  // white is the bay's own look
  sprite->material().SetColor(blue ? kBlue : engine::Color::white);
}

void ParkManager::VehicleEnters(GameManager& manager) {
  manager.SesCal(sounds::Parked);
  Paint(true);
}

void ParkManager::VehicleStays(GameManager& manager, const vehicle::VehicleController* controller) {
  if (!controller || controller->speed() > fuel::kStandingStill_kmh) return;
  // Only the task's own spot pays, and only while its task runs: a spot shown otherwise (or a
  // second report in the step that completed it) must not pay 250 again.
  const bool taskSpot = manager.KargoGorevVar && manager.HangiKonum >= 0 &&
                        manager.HangiKonum < static_cast<int>(manager.KargoParkKonumlar.size()) &&
                        manager.KargoParkKonumlar[manager.HangiKonum].get() == &gameObject();
  ElFreni();
  if (taskSpot) manager.KargoTeslim();
  Paint(false);
  gameObject().SetActive(false);
}

void ParkManager::VehicleLeaves(GameManager&) {
  Paint(false);
}

void ParkManager::ElFreni() {
  vehicle::VehicleController* controller = vehicleController.get();
  if (!controller) return;
  controller->StopEngine();
  if (auto* body = controller->gameObject().GetComponent<engine::Rigidbody>()) {
    body->constraints = engine::RigidbodyConstraints::FreezeRotation;
  }
}

}  // namespace game
