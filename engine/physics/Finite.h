#pragma once

#include <cmath>

#include "engine/core/Math.h"

namespace engine {

// Whether every component is a finite number, so game-code mistakes stay out of the simulation.
inline bool IsFinite(Vec3 v) {
  return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}
inline bool IsFinite(Quat q) {
  return std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w);
}

}  // namespace engine
