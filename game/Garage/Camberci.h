#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Reflect.h"

namespace engine {
class Slider;
}

namespace vehicle {
class VehicleController;
}

namespace game {

class GarageManager;

// The wheel page's four sliders: camber and suspension distance per axle, put on the shown
// vehicle at once and saved for the game level's vehicle.
class Camberci : public engine::Component {
  DK_COMPONENT(Camberci, engine::Component)

 public:
  engine::Ref<engine::Slider> frontCamber, rearCamber, frontSuspensionDistances,
      rearSuspensionDistances;
  engine::Ref<GarageManager> garageManager;  // looked up at scene start

  void Start() override;
  void CheckUIs();
  void SetFrontCambersBySlider(float value);
  void SetRearCambersBySlider(float value);
  void SetFrontSuspensionDistancesBySlider(float value);
  void SetRearSuspensionDistancesBySlider(float value);

 private:
  // The vehicle the sliders act on: the one shown in the showroom.
  vehicle::VehicleController* Vehicle() const;
};

}  // namespace game
