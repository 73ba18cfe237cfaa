#pragma once

#include "engine/core/Component.h"
#include "engine/reflect/Reflect.h"

namespace content {

// Walks the demo room's character by the "Horizontal" and "Vertical" input axes.
class Walker : public engine::Component {
  DK_COMPONENT(Walker, engine::Component)
 public:
  float speed = 3.0f;  // metres a second

  void Update() override;
};

}  // namespace content
