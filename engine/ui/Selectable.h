#pragma once

#include "engine/core/Component.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {

class RectTransform;

// Base of the controls the player operates. A control that is not interactable, or not active
// and enabled, takes no presses, drags or clicks, though it still covers what lies below it.
class Selectable : public Component, public PointerDownHandler, public PointerUpHandler {
  DK_COMPONENT(Selectable, Component)
 public:
  bool interactable = true;

  bool IsInteractable() const { return interactable && isActiveAndEnabled(); }
  // Held down by a pointer right now (the painter tints it).
  bool pressed() const { return pressed_ && IsInteractable(); }

  RectTransform& rectTransform();

  void Awake() override;
  void OnDisable() override;
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;

 protected:
  // Where a screen point lies in this control's box, as fractions of its size, clamped to 0..1.
  Vec2 PointerFraction(Vec2 screen);

 private:
  bool pressed_ = false;
};

}  // namespace engine
