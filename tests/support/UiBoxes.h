#pragma once

#include <string>

#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace testsupport {

// A screen canvas for UI fixtures.
inline engine::Canvas& MakeCanvas(engine::Scene& scene, const std::string& name, int sortingOrder) {
  engine::Canvas& canvas = scene.CreateObject(name).AddComponent<engine::Canvas>();
  canvas.sortingOrder = sortingOrder;
  return canvas;
}

// A box placed by its lower-left corner and size in its parent's units.
inline engine::GameObject& Box(engine::Scene& scene, const std::string& name,
                               engine::GameObject& parent, engine::Vec2 min, engine::Vec2 size) {
  engine::GameObject& object = scene.CreateObject(name, &parent.transform());
  engine::RectTransform& box = engine::RectTransform::Require(object);
  box.SetAnchors(engine::Vec2(0.0f), engine::Vec2(0.0f));
  box.SetPivot(engine::Vec2(0.0f));
  box.SetAnchoredPosition(min);
  box.SetSizeDelta(size);
  return object;
}

}  // namespace testsupport
