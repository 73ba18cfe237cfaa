#pragma once

#include "engine/core/Component.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/Color.h"

namespace engine {

class RectTransform;

// Something the UI painter draws in its object's box. With raycastTarget it also catches
// pointers: a tap lands on the topmost such graphic, and a bare Graphic is an invisible blocker.
class Graphic : public Component {
  DK_COMPONENT(Graphic, Component)
 public:
  Color color = Color::white;
  bool raycastTarget = true;

  RectTransform& rectTransform();

  void Awake() override;
};

}  // namespace engine
