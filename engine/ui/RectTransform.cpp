/*
 * Works out where a box lies on its canvas from its anchors, pivot and offsets. Nothing is cached:
 * Place climbs to the root and applies PlaceIn on the way back down, so each query costs a walk up
 * the tree. Code that visits many boxes should place the parent once and call PlaceIn for each
 * child.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

namespace engine {

DK_REFLECT(RectTransform) {
  DK_OP(SetSizeWithCurrentAnchors);
}

RectTransform& RectTransform::Require(GameObject& object) {
  if (auto* existing = object.GetComponent<RectTransform>()) return *existing;
  return object.AddComponent<RectTransform>();
}

// Looks at the direct parent only; if that has no box, this one is placed as a root.
RectTransform* RectTransform::parentRect() const {
  const Transform* parent = transform().parent();
  return parent ? parent->gameObject().GetComponent<RectTransform>() : nullptr;
}

RectTransform::Placement RectTransform::Place() const {
  const RectTransform* parent = parentRect();
  if (!parent) {
    if (const Canvas* canvas = gameObject().GetComponent<Canvas>(); canvas && !canvas->worldSpace) {
      // The pivot is put at pivot * size so that the lower left corner falls on 0,0; anchors and
      // sizeDelta play no part.
      const Vec2 size = canvas->size();
      return Placement{pivot_ * size, Vec2(1.0f), size};
    }
  }
  // A root without a screen canvas sits in an empty parent box at the origin.
  return PlaceIn(parent, parent ? parent->Place() : Placement{});
}

RectTransform::Placement RectTransform::PlaceIn(const RectTransform* parent,
                                                const Placement& outer) const {
  // Example across: a parent 200 wide with pivot 0.5 starts at -100. A child with anchors 0 and 1,
  // pivot 0.5 and sizeDelta -20 gets span 200, its pivot at 0 and width 180.
  const Vec2 outerMin = parent ? -parent->pivot_ * outer.size : Vec2(0.0f);
  const Vec2 lowAnchor = outerMin + anchorMin_ * outer.size;
  const Vec2 span = (anchorMax_ - anchorMin_) * outer.size;
  const Vec2 pivotInParent = lowAnchor + span * pivot_ + anchoredPosition_;
  // A root's own scale places it in the 3D world (a world canvas), not in its units.
  const Vec3 localScale = parent ? transform().localScale() : Vec3(1.0f);
  // The offset uses the parent's scale alone, so a box's own scale grows it about its pivot. The
  // size stays unscaled.
  return Placement{outer.origin + outer.scale * pivotInParent,
                   outer.scale * Vec2(localScale.x, localScale.y), span + sizeDelta_};
}

UiRect RectTransform::rect() const {
  const Vec2 size = Place().size;
  return UiRect{-pivot_ * size, size};
}

UiRect RectTransform::worldRect() const {
  return WorldRectAt(Place());
}

UiRect RectTransform::WorldRectAt(const Placement& p) const {
  const Vec2 a = p.origin + p.scale * (-pivot_ * p.size);
  const Vec2 b = a + p.scale * p.size;
  // A negative scale mirrors the box; the rectangle stays the same.
  return UiRect{glm::min(a, b), glm::abs(b - a)};
}

std::vector<UiRect> RectTransform::activeChildWorldRects() const {
  std::vector<UiRect> rects;
  const Placement outer = Place();
  for (const Transform* child : transform().children()) {
    const auto* box = child->gameObject().GetComponent<RectTransform>();
    if (box && child->gameObject().activeSelf()) {
      rects.push_back(box->WorldRectAt(box->PlaceIn(this, outer)));
    }
  }
  return rects;
}

Vec2 RectTransform::worldScale() const {
  return Place().scale;
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
  const int i = axis == Axis::Horizontal ? 0 : 1;
  const RectTransform* parent = parentRect();
  const float parentSize = parent ? parent->Place().size[i] : 0.0f;
  // Solves PlaceIn's size sum for sizeDelta: with a parent 400 wide and anchors 0.25 and 0.75 the
  // span is 200, so a width of 250 needs 50.
  sizeDelta_[i] = size - parentSize * (anchorMax_[i] - anchorMin_[i]);
}

}  // namespace engine
