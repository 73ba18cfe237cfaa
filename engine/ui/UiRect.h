#pragma once

#include "engine/core/Math.h"

namespace engine {

// An axis-aligned rectangle in UI units (y up).
struct UiRect {
  Vec2 min{0.0f};
  Vec2 size{0.0f};

  Vec2 max() const { return min + size; }
  Vec2 center() const { return min + size * 0.5f; }
  // Edges count as inside, so a tap on the border of two buttons hits the one on top.
  bool Contains(Vec2 p) const {
    return p.x >= min.x && p.y >= min.y && p.x <= min.x + size.x && p.y <= min.y + size.y;
  }
  // The overlap of two rectangles; zero-sized (but placed) when they do not meet.
  UiRect Intersect(const UiRect& other) const {
    const Vec2 lo = glm::max(min, other.min);
    const Vec2 hi = glm::max(lo, glm::min(max(), other.max()));
    return UiRect{lo, hi - lo};
  }

  bool operator==(const UiRect&) const = default;
};

}  // namespace engine
