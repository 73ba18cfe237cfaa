#pragma once

#include "engine/core/Component.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/UiEvent.h"

namespace game {

// On the panel shown after a vehicle purchase: AnimBasla runs each time the panel opens, and
// AnimBitir when the purchase camera's show ends (AnimSonu).
class CarBuyCamManager : public engine::Component {
  DK_COMPONENT(CarBuyCamManager, engine::Component)

 public:
  engine::UiEvent<> AnimBasla;
  engine::UiEvent<> AnimBitir;

  void OnEnable() override;
  void AnimSonu();
};

}  // namespace game
