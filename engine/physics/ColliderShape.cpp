/*
 * Builds world-unit shapes from a collider's fields and scale, and the axis-aligned boxes that
 * enclose them. Every computed size passes through one clamp, so mirrored scales and non-finite
 * values still give positive, finite dimensions.
 */
#include "engine/physics/ColliderShape.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float kMinExtent = 1e-3f;

float Extent(float value) {
  return std::isfinite(value) ? std::max(std::abs(value), kMinExtent) : kMinExtent;
}

float LargestAbs(float a, float b) {
  return std::max(std::abs(a), std::abs(b));
}

}  // namespace

ColliderShape ColliderShape::Box(Vec3 size, Vec3 scale) {
  ColliderShape shape;
  shape.kind = Kind::Box;
  const Vec3 scaled = size * scale * 0.5f;
  shape.halfExtents = {Extent(scaled.x), Extent(scaled.y), Extent(scaled.z)};
  return shape;
}

ColliderShape ColliderShape::Sphere(float radius, Vec3 scale) {
  ColliderShape shape;
  shape.kind = Kind::Sphere;
  // A sphere stays round under uneven scale by taking the largest axis: radius 0.5 at scale (1,
  // -3, 2) gives 1.5.
  shape.radius = Extent(radius * std::max(LargestAbs(scale.x, scale.y), std::abs(scale.z)));
  return shape;
}

ColliderShape ColliderShape::Capsule(float radius, float height, Vec3 scale) {
  ColliderShape shape;
  shape.kind = Kind::Capsule;
  shape.radius = Extent(radius * LargestAbs(scale.x, scale.z));
  // Keeps halfSegment() from going negative: radius 0.5 and height 2 at scale (3, 1, 1) give
  // radius 1.5, so height rises to 3.
  shape.height = std::max(Extent(height * scale.y), 2.0f * shape.radius);
  return shape;
}

Aabb ColliderShape::WorldBounds(Vec3 origin, Quat rotation) const {
  Vec3 extents{radius};
  switch (kind) {
    case Kind::Box: {
      const glm::mat3 axes = glm::mat3_cast(rotation);
      // Sums how far each rotated half axis reaches along the world axes; a unit-half-extent box
      // turned 45 degrees about Y reaches about 1.41 in X and Z.
      extents = glm::abs(axes[0]) * halfExtents.x + glm::abs(axes[1]) * halfExtents.y +
                glm::abs(axes[2]) * halfExtents.z;
      break;
    }
    case Kind::Sphere:
      break;
    case Kind::Capsule:
      extents += glm::abs(rotation * kUp) * halfSegment();
      break;
  }
  return {origin - extents, origin + extents};
}

}  // namespace engine
