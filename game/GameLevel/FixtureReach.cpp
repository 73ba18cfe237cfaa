/*
 * Clips the line of sight against the box's x slab and then its z slab, keeping the stretch that
 * lies inside both, and accepts it by its length and its distance.
 */
#include "game/GameLevel/FixtureReach.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace game {

namespace {

bool Finite(engine::Vec2 v) {
  return std::isfinite(v.x) && std::isfinite(v.y);
}

}  // namespace

std::optional<float> SightToBox(engine::Vec2 position, engine::Vec2 heading, const FloorBox& box,
                                float reach) {
  if (!Finite(position) || !Finite(heading) || !Finite(box.center) || !Finite(box.half) ||
      !std::isfinite(reach) || box.half.x < 0.0f || box.half.y < 0.0f) {
    return std::nullopt;
  }
  const float length = glm::length(heading);
  if (!(length > 1e-6f)) return std::nullopt;
  const engine::Vec2 along = heading / length;
  // The part of the line of sight ahead that lies inside both slabs of the box.
  float enter = 0.0f;
  float leave = std::numeric_limits<float>::infinity();
  for (int axis = 0; axis < 2; ++axis) {
    const float low = box.center[axis] - box.half[axis];
    const float high = box.center[axis] + box.half[axis];
    if (std::abs(along[axis]) < 1e-6f) {
      // A line parallel to this slab never crosses its sides, so dividing would be meaningless: it
      // is either between them throughout or misses, and running exactly along a side is a miss.
      if (position[axis] <= low || position[axis] >= high) return std::nullopt;
      continue;
    }
    float near = (low - position[axis]) / along[axis];
    float far = (high - position[axis]) / along[axis];
    if (near > far) std::swap(near, far);
    enter = std::max(enter, near);
    leave = std::min(leave, far);
  }
  // From (-2, 0) looking along +x at a box of half 0.5 round the origin, enter is 1.5 and leave
  // 2.5: a hit at 1.5.
  if (leave - enter < kSightDepth || enter > reach) return std::nullopt;
  return enter;
}

}  // namespace game
