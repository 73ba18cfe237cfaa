#pragma once

#include "engine/core/Math.h"

namespace engine {

class Collider;

// What a ray met first.
struct RaycastHit {
  Collider* collider = nullptr;
  Vec3 point{0.0f};
  Vec3 normal{0.0f};  // of the surface, pointing back toward the ray's origin side
  float distance = 0.0f;
};

}  // namespace engine
