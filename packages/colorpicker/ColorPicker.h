#pragma once

#include "engine/reflect/Reflect.h"
#include "engine/render/Color.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace colorpicker {

// A colour image (ColorAt over the box) that samples the colour under the pointer while it is
// pressed or dragged over it, and raises onColorSelected each time it takes a colour.
class ColorPicker : public engine::Selectable, public engine::DragHandler {
  DK_COMPONENT(ColorPicker, engine::Selectable)

 public:
  engine::UiEvent<> onColorSelected;

  engine::Color color() const { return color_; }
  // Takes the colour at this fraction of the box, as a press there would.
  void Pick(engine::Vec2 fraction);

  void OnPointerDown(const engine::PointerEvent& event) override;
  void OnDrag(const engine::PointerEvent& event) override;

 private:
  engine::Color color_ = engine::Color::white;
};

}  // namespace colorpicker
