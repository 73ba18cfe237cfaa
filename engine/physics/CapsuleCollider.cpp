/*
 * Turns the capsule's radius and height and a scale into its world-unit shape.
 */
#include "engine/physics/CapsuleCollider.h"

namespace engine {

DK_REFLECT(CapsuleCollider) {
  DK_FIELD(radius);
  DK_FIELD(height);
}

ColliderShape CapsuleCollider::ScaledShape(Vec3 scale) const {
  return ColliderShape::Capsule(radius_, height_, scale);
}

}  // namespace engine
