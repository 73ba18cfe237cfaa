#pragma once

#include "engine/reflect/Reflect.h"
#include "game/Vehicles/VehicleZone.h"

namespace game {

// A courier task's parking spot, on the spot's marker: it lights up blue while the vehicle is in
// it, and once the vehicle stands still inside puts the hand brake on, completes the task and
// takes the marker away.
class ParkManager : public VehicleZone {
  DK_COMPONENT(ParkManager, VehicleZone)

 public:
  void ElFreni();  // the engine off and the rotation frozen, until the engine is started again

  void OnDisable() override;

 protected:
  void VehicleEnters(GameManager& manager) override;
  void VehicleStays(GameManager& manager, const vehicle::VehicleController* controller) override;
  void VehicleLeaves(GameManager& manager) override;

 private:
  void Paint(bool blue);  // the marker's sprite: the first mesh under it
};

}  // namespace game
