/*
 * Builds a sphere's collision shape from its radius and a scale.
 */
#include "engine/physics/SphereCollider.h"

namespace engine {

DK_REFLECT(SphereCollider) {
  DK_FIELD(radius);
}

ColliderShape SphereCollider::ScaledShape(Vec3 scale) const {
  return ColliderShape::Sphere(radius_, scale);
}

}  // namespace engine
