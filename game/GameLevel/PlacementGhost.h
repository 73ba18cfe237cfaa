#pragma once

#include "engine/core/Component.h"
#include "engine/reflect/Reflect.h"

namespace game {

// On a store object's placement visual (child 0): the first frame it is shown, it fills the
// visual with a copy of the object's own parts (its normal visuals, children 1 and 2, without
// the goods on its sections), all drawn with one see-through material in the hue the visual's
// parts show now, so the player carrying the object sees its shape and the store behind it.
// Built on first sight: objects restored in place, never carried, build none.
class PlacementGhost : public engine::Component {
  DK_COMPONENT(PlacementGhost, engine::Component)

 public:
  float alpha = 0.35f;  // how much of the copy shows over what lies behind it

  void Update() override;
  bool built() const { return built_; }

 private:
  bool built_ = false;
};

}  // namespace game
