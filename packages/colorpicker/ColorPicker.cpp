/*
 * Turns presses and drags into colours through ColorAt, storing the colour before raising the
 * event so that listeners read the new one.
 */
#include "packages/colorpicker/ColorPicker.h"

#include "packages/colorpicker/ColorField.h"

namespace colorpicker {

DK_REFLECT(ColorPicker) {}

void ColorPicker::Pick(engine::Vec2 fraction) {
  color_ = ColorAt(fraction);
  onColorSelected.Invoke();
}

void ColorPicker::OnPointerDown(const engine::PointerEvent& event) {
  Selectable::OnPointerDown(event);
  if (IsInteractable()) Pick(PointerFraction(event.position));
}

void ColorPicker::OnDrag(const engine::PointerEvent& event) {
  // Asked on each drag, so a picker disabled mid-drag stops picking.
  if (IsInteractable()) Pick(PointerFraction(event.position));
}

}  // namespace colorpicker
