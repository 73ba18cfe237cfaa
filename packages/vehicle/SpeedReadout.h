#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Reflect.h"

namespace engine {
class Text;
}

namespace vehicle {

class VehicleCamera;

// Shows the speed of the vehicle a chase camera follows on a label, in whole km/h.
class SpeedReadout : public engine::Component {
  DK_COMPONENT(SpeedReadout, engine::Component)

 public:
  engine::Ref<VehicleCamera> camera;
  engine::Ref<engine::Text> label;

  void LateUpdate() override;

 private:
  long shown_ = -1;
};

}  // namespace vehicle
