/*
 * Tracks the finger holding the button and shades its picture to match; that finger's release, or
 * disabling the component, ends the hold.
 */
#include "packages/vehicle/DriveButton.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"

namespace vehicle {

DK_REFLECT(DriveButton) {
  DK_OP(held);
}

namespace {

constexpr float kHeldShade = 0.7f;

}  // namespace

void DriveButton::OnPointerDown(const engine::PointerEvent& event) {
  if (held_) return;  // a second finger on it changes nothing
  pointerId_ = event.pointerId;
  Show(true);
}

void DriveButton::OnPointerUp(const engine::PointerEvent& event) {
  if (held_ && event.pointerId == pointerId_) Show(false);
}

void DriveButton::OnDisable() {
  if (held_) Show(false);
}

void DriveButton::Show(bool held) {
  held_ = held;
  if (auto* picture = gameObject().GetComponent<engine::Graphic>()) {
    // Release multiplies by the inverse (0.5 becomes 0.35, then about 0.5 again), so calls must
    // alternate; the callers' held_ checks ensure it.
    const float shade = held ? kHeldShade : 1.0f / kHeldShade;
    picture->color.r *= shade;
    picture->color.g *= shade;
    picture->color.b *= shade;
  }
}

}  // namespace vehicle
