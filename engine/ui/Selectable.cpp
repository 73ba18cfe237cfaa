/*
 * Records presses and turns screen points into fractions of the control's box; a press is noted
 * even while the control is not interactable, since pressed() masks it when read.
 */
#include "engine/ui/Selectable.h"

#include <algorithm>

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

DK_REFLECT(Selectable) {
  DK_FIELD(interactable);
  DK_OP(IsInteractable);
  DK_OP(pressed);
}

RectTransform& Selectable::rectTransform() {
  return RectTransform::Require(gameObject());
}

void Selectable::Awake() {
  RectTransform::Require(gameObject());
}

void Selectable::OnDisable() {
  // Otherwise a control disabled in mid-press would show as pressed again once re-enabled.
  pressed_ = false;
}

void Selectable::OnPointerDown(const PointerEvent&) {
  pressed_ = true;
}

void Selectable::OnPointerUp(const PointerEvent&) {
  pressed_ = false;
}

Vec2 Selectable::PointerFraction(Vec2 screen) {
  const Canvas* canvas = Canvas::RootOf(gameObject());
  const Vec2 point = canvas ? canvas->ScreenToCanvas(screen) : screen;
  const UiRect box = rectTransform().worldRect();
  Vec2 fraction(0.0f);
  for (int i = 0; i < 2; ++i) {
    // An axis without size stays at 0 rather than dividing by zero.
    if (box.size[i] > 0.0f)
      fraction[i] = std::clamp((point[i] - box.min[i]) / box.size[i], 0.0f, 1.0f);
  }
  return fraction;
}

}  // namespace engine
