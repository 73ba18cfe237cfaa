#pragma once

#include "engine/core/Math.h"
#include "engine/physics/Aabb.h"

namespace engine {

// A collider's shape in world units (the object's scale applied), centred on its origin.
// Capsules stand along their local Y axis. Sizes are kept positive and above a small minimum,
// so a zero or negative field never yields a broken shape.
struct ColliderShape {
  enum class Kind { Box, Sphere, Capsule };

  Kind kind = Kind::Box;
  Vec3 halfExtents{0.5f};  // box
  float radius = 0.5f;     // sphere, capsule
  float height = 2.0f;     // capsule, end to end (at least 2 * radius)

  static ColliderShape Box(Vec3 size, Vec3 scale);
  static ColliderShape Sphere(float radius, Vec3 scale);
  static ColliderShape Capsule(float radius, float height, Vec3 scale);

  // Half the length of the capsule's straight middle.
  float halfSegment() const { return height * 0.5f - radius; }
  Aabb WorldBounds(Vec3 origin, Quat rotation) const;

  bool operator==(const ColliderShape&) const = default;
};

}  // namespace engine
