#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Reflect.h"

namespace colorpicker {
class ColorPicker;
}

namespace game {

class GarageManager;

// The colour picker's paint preview: on the picker's object, its selection event calls
// PUBLIC_SetColor, which shows the picked colour on the vehicle while the paint page is used.
class RenkSecici : public engine::Component {
  DK_COMPONENT(RenkSecici, engine::Component)

 public:
  engine::Ref<GarageManager> garageManager;  // the scene's, looked up when created

  void Awake() override;
  void PUBLIC_SetColor();
};

}  // namespace game
