/*
 * Turns the box's size and a scale into its world-unit shape.
 */
#include "engine/physics/BoxCollider.h"

namespace engine {

DK_REFLECT(BoxCollider) {
  DK_FIELD(size);
}

ColliderShape BoxCollider::ScaledShape(Vec3 scale) const {
  return ColliderShape::Box(size_, scale);
}

}  // namespace engine
