#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/reflect/Reflect.h"

namespace content {

// The demo room's door: counts who walks in and rings a chime when its button is pressed.
class DoorBell : public engine::Component {
  DK_COMPONENT(DoorBell, engine::Component)
 public:
  static constexpr const char* kVisitorTag = "Player";

  int visits = 0;
  int rings = 0;

  void Ring();

  void Start() override;
  void OnTriggerEnter(engine::Collider& other) override;

 private:
  void ShowRings();
};

}  // namespace content
