/*
 * Relates screen pixels to canvas units and registers the canvas with the scene's UiEventSystem
 * while it is enabled. scaleFactor is computed afresh on each call from the screen size and the
 * reference resolution, and size builds on it, so a resized screen needs no notification.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiEventSystem.h"

namespace engine {

DK_REFLECT(Canvas) {
  DK_FIELD(matchWidthOrHeight);
  DK_FIELD(expand);
  DK_FIELD(sortingOrder);
  DK_FIELD(worldSpace);
  DK_OP(scaleFactor);
}

void Canvas::SetReferenceResolution(Vec2 resolution) {
  // Written as a negated test so that NaN, which fails every comparison, is refused too.
  if (!(resolution.x >= 1.0f && resolution.y >= 1.0f)) {
    Log::Error("canvas '" + gameObject().name() + "': reference resolution " +
               std::to_string(resolution.x) + "x" + std::to_string(resolution.y) + " refused");
    return;
  }
  referenceResolution_ = resolution;
}

Vec2 Canvas::screenSize() const {
  const Input* input = services().input;
  if (!input) return referenceResolution_;
  return Vec2(static_cast<float>(input->screenWidth()), static_cast<float>(input->screenHeight()));
}

float Canvas::scaleFactor() const {
  const Vec2 ratio = screenSize() / referenceResolution_;
  if (expand) return std::min(ratio.x, ratio.y);
  // clamp would let NaN through, so non-finite values fall back to an even blend. A 2560x1080
  // screen against 1920x1080 has ratios 1.333 and 1; at 0.5 the scale is about 1.155, with expand
  // it is 1.
  const float match =
      std::isfinite(matchWidthOrHeight) ? std::clamp(matchWidthOrHeight, 0.0f, 1.0f) : 0.5f;
  return std::exp2(std::lerp(std::log2(ratio.x), std::log2(ratio.y), match));
}

Vec2 Canvas::size() const {
  return screenSize() / scaleFactor();
}

RectTransform& Canvas::rectTransform() {
  return RectTransform::Require(gameObject());
}

Canvas* Canvas::RootOf(const GameObject& object) {
  Canvas* root = nullptr;
  // The walk goes on to the top instead of stopping at the first hit, so the last canvas found is
  // the outermost.
  for (const Transform* t = &object.transform(); t; t = t->parent()) {
    if (auto* canvas = t->gameObject().GetComponent<Canvas>()) root = canvas;
  }
  return root;
}

void Canvas::Awake() {
  RectTransform::Require(gameObject());
}

void Canvas::OnEnable() {
  scene().System<UiEventSystem>().AddCanvas(*this);
}

void Canvas::OnDisable() {
  if (auto* events = scene().FindSystem<UiEventSystem>()) events->RemoveCanvas(*this);
}

}  // namespace engine
