/*
 * Ties four sliders to the wheels of the garage's active vehicle. CheckUIs copies the vehicle's
 * values to the sliders, while the setters carry a slider's value to the axle and into the
 * settings store. Each call looks the vehicle up afresh, so nothing goes stale when another one is
 * shown, but the sliders keep their old values until CheckUIs runs again.
 */
#include "game/Garage/Camberci.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Services.h"
#include "engine/storage/SettingsStore.h"
#include "engine/ui/Slider.h"
#include "game/Garage/GarageManager.h"
#include "game/Progress/Keys.h"
#include "packages/vehicle/Customization.h"
#include "packages/vehicle/VehicleController.h"

namespace game {

DK_REFLECT(Camberci) {
  DK_OP(CheckUIs);
  DK_OP(SetFrontCambersBySlider);
  DK_OP(SetRearCambersBySlider);
  DK_OP(SetFrontSuspensionDistancesBySlider);
  DK_OP(SetRearSuspensionDistancesBySlider);
}

void Camberci::Start() {
  garageManager = engine::Ref<GarageManager>(scene().FindObjectOfType<GarageManager>(true));
}

vehicle::VehicleController* Camberci::Vehicle() const {
  if (!garageManager) return nullptr;
  for (const auto& car : garageManager->Araclar) {
    // The first active entry decides: if it has no controller, later entries are not tried.
    if (car && car->activeSelf()) return car->GetComponent<vehicle::VehicleController>();
  }
  return nullptr;
}

void Camberci::CheckUIs() {
  const vehicle::VehicleController* car = Vehicle();
  if (!car) return;
  // The left wheel speaks for its axle, since the setters take one value per axle.
  const vehicle::VehicleWheel* front = car->wheel(vehicle::Corner::FrontLeft);
  const vehicle::VehicleWheel* rear = car->wheel(vehicle::Corner::RearLeft);
  if (!front || !rear) return;
  // Set without notifying, so that showing a stored value is not taken for a change made by the
  // player.
  if (frontCamber) frontCamber->SetValueWithoutNotify(front->camber());
  if (rearCamber) rearCamber->SetValueWithoutNotify(rear->camber());
  if (frontSuspensionDistances) {
    frontSuspensionDistances->SetValueWithoutNotify(front->suspensionDistance());
  }
  if (rearSuspensionDistances) {
    rearSuspensionDistances->SetValueWithoutNotify(rear->suspensionDistance());
  }
}

void Camberci::SetFrontCambersBySlider(float value) {
  if (vehicle::VehicleController* car = Vehicle()) vehicle::SetFrontCambers(*car, value);
  // Saved even when no vehicle is active, so the choice does not depend on one being shown.
  services().settings->SetFloat(keys::FCamber, value);
}

void Camberci::SetRearCambersBySlider(float value) {
  if (vehicle::VehicleController* car = Vehicle()) vehicle::SetRearCambers(*car, value);
  services().settings->SetFloat(keys::RCamber, value);
}

void Camberci::SetFrontSuspensionDistancesBySlider(float value) {
  if (vehicle::VehicleController* car = Vehicle()) {
    vehicle::SetFrontSuspensionDistances(*car, value);
  }
  services().settings->SetFloat(keys::FSusp, value);
}

void Camberci::SetRearSuspensionDistancesBySlider(float value) {
  if (vehicle::VehicleController* car = Vehicle()) vehicle::SetRearSuspensionDistances(*car, value);
  services().settings->SetFloat(keys::RSusp, value);
}

}  // namespace game
