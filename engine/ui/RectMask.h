#pragma once

#include "engine/core/Component.h"
#include "engine/reflect/Reflect.h"

namespace engine {

// Clips everything below its object to its box: the painter draws nothing outside, and
// pointers outside it reach nothing below it (rows of a list scrolled out of view).
class RectMask final : public Component {
  DK_COMPONENT(RectMask, Component)
 public:
  void Awake() override;
};

}  // namespace engine
