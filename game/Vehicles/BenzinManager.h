#pragma once

#include "engine/reflect/Reflect.h"
#include "game/Vehicles/VehicleZone.h"

namespace game {

// A fuel station's zone: the vehicle standing still in it is filled a step at a time, and what
// went in is paid when it drives off, never more than the money held.
class BenzinManager : public VehicleZone {
  DK_COMPONENT(BenzinManager, VehicleZone)

 public:
  float odeme = 0.0f;  // put in during this stop, in tank fractions

  void GelirGiderTextSilici();  // 3 s after driving off: the charge's label and the stop cleared
  void ParaPanelKapat();        // 4 s after driving off

  void Start() override;

 protected:
  void VehicleEnters(GameManager& manager) override;
  void VehicleStays(GameManager& manager, const vehicle::VehicleController* controller) override;
  void VehicleLeaves(GameManager& manager) override;

 private:
  void Pump(GameManager& manager);
  void Pay(GameManager& manager);
  void ShowMoney(const GameManager& manager) const;
};

}  // namespace game
