/*
 * Works out a control's look from its Selectable and the look passed down, then recolours graphics
 * to suit. Disabled wins over everything below it.
 */
#include "engine/render/painter/ControlLook.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Selectable.h"

namespace engine {

namespace {

constexpr float kPressedShade = 0.75f;
constexpr float kDisabledGreyBase = 0.35f;
constexpr float kDisabledGreyRange = 0.3f;
constexpr float kDisabledAlpha = 0.7f;

}  // namespace

ControlLook LookOf(const GameObject& object, ControlLook inherited) {
  if (inherited == ControlLook::Disabled) return inherited;
  const Selectable* control = object.GetComponent<Selectable>();
  // A Selectable that is switched off or being destroyed counts as none.
  if (!control || !control->enabled() || control->destroying()) return inherited;
  if (!control->IsInteractable()) return ControlLook::Disabled;
  // An unpressed control keeps the inherited look, so it still darkens inside a pressed one.
  return control->pressed() ? ControlLook::Pressed : inherited;
}

float Luminance(Color color) {
  return 0.30f * color.r + 0.59f * color.g + 0.11f * color.b;
}

Color Tinted(Color color, ControlLook look) {
  switch (look) {
    case ControlLook::Normal:
      return color;
    case ControlLook::Pressed:
      return Color{color.r * kPressedShade, color.g * kPressedShade, color.b * kPressedShade,
                   color.a};
    case ControlLook::Disabled: {
      // White gives 0.35 + 0.3 * 1 = 0.65 and black 0.35; the clamp keeps brighter colours within
      // that band.
      const float grey =
          kDisabledGreyBase + kDisabledGreyRange * std::clamp(Luminance(color), 0.0f, 1.0f);
      return Color{grey, grey, grey, color.a * kDisabledAlpha};
    }
  }
  return color;
}

}  // namespace engine
