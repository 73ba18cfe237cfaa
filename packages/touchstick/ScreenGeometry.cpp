#include "packages/touchstick/ScreenGeometry.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace touchstick {

float PixelsPerUnit(const engine::GameObject& object) {
  const engine::Canvas* canvas = engine::Canvas::RootOf(object);
  return canvas && !canvas->worldSpace ? canvas->scaleFactor() : 1.0f;
}

engine::Vec2 ScreenCenterOf(const engine::RectTransform& box) {
  return box.worldRect().center() * PixelsPerUnit(box.gameObject());
}

engine::Vec2 ScreenSizeOf(const engine::RectTransform& box) {
  return box.worldRect().size * PixelsPerUnit(box.gameObject());
}

void SetScreenOffset(engine::RectTransform& box, engine::Vec2 pixels) {
  // The anchored position counts in the parent's units, scaled like everything in it.
  const engine::RectTransform* parent = box.parentRect();
  const engine::Vec2 unit =
      PixelsPerUnit(box.gameObject()) * (parent ? parent->worldScale() : engine::Vec2(1.0f));
  // A box squashed to nothing has nowhere to go but its anchor.
  const bool flat = unit.x == 0.0f || unit.y == 0.0f;
  box.SetAnchoredPosition(flat ? engine::Vec2(0.0f) : pixels / unit);
}

}  // namespace touchstick
