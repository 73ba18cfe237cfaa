#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Reflect.h"
#include "game/Vehicles/VehicleContacts.h"

namespace vehicle {
class VehicleController;
}

namespace game {

class GameManager;

// A zone in the town that reacts to the driven vehicle (a fuel station, a parking spot): it
// finds the level's GameManager and the selected vehicle's controller at its start, and hears
// the vehicle come in, stay once a physics step and leave, whatever number of boxes its body
// is made of.
class VehicleZone : public engine::Component {
  DK_COMPONENT(VehicleZone, engine::Component)

 public:
  engine::Ref<GameManager> gameManager;
  engine::Ref<vehicle::VehicleController> vehicleController;

  void Start() override;
  void OnDisable() override;
  void OnTriggerEnter(engine::Collider& other) final;
  void OnTriggerStay(engine::Collider& other) final;
  void OnTriggerExit(engine::Collider& other) final;

 protected:
  virtual void VehicleEnters(GameManager& manager) = 0;
  // `controller` is none while the scene has no selected vehicle.
  virtual void VehicleStays(GameManager& manager, const vehicle::VehicleController* controller) = 0;
  virtual void VehicleLeaves(GameManager& manager) = 0;

 private:
  VehicleContacts vehicle_;
};

}  // namespace game
