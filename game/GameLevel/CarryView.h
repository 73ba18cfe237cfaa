#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Reflect.h"

namespace game {

class GameManager;

// On the walking player's camera: while a store object is carried (the look pad keeps the
// character level) the view tips down, so the floor round the object, its footprint and its
// front arrow are in sight; once it is put down the view comes level again, at once when a
// fixture is arranged. It turns the camera only, never the character, so the carried object
// stays level.
class CarryView : public engine::Component {
  DK_COMPONENT(CarryView, engine::Component)

 public:
  static constexpr float kCarryPitch = 28.0f;  // degrees below the character's heading
  static constexpr float kTurnSpeed = 100.0f;  // degrees a second

  engine::Ref<GameManager> gameManager;  // set in the scene
  float pitch = 0.0f;                    // the camera's tilt now, degrees down

  void Update() override;
};

}  // namespace game
