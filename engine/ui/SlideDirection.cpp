/*
 * Reduces each direction to an axis and a flip, so that reading a point, placing one and anchoring
 * a box all agree on where 0 and 1 lie.
 */
#include "engine/ui/SlideDirection.h"

#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

int AxisOf(SlideDirection d) {
  return d == SlideDirection::LeftToRight || d == SlideDirection::RightToLeft ? 0 : 1;
}

bool Reversed(SlideDirection d) {
  return d == SlideDirection::RightToLeft || d == SlideDirection::TopToBottom;
}

}  // namespace

float AlongDirection(SlideDirection direction, Vec2 fraction) {
  const float t = fraction[AxisOf(direction)];
  return Reversed(direction) ? 1.0f - t : t;
}

Vec2 FractionAt(SlideDirection direction, float along) {
  Vec2 fraction(0.5f);
  fraction[AxisOf(direction)] = Reversed(direction) ? 1.0f - along : along;
  return fraction;
}

void SetAnchorSpan(RectTransform& box, SlideDirection direction, float from, float to) {
  const int axis = AxisOf(direction);
  Vec2 min = box.anchorMin();
  Vec2 max = box.anchorMax();
  if (Reversed(direction)) {
    // Flipping also swaps the ends, which keeps min at or below max: 0 to 0.25 from right to left
    // becomes 0.75 to 1.
    min[axis] = 1.0f - to;
    max[axis] = 1.0f - from;
  } else {
    min[axis] = from;
    max[axis] = to;
  }
  box.SetAnchors(min, max);
}

}  // namespace engine
