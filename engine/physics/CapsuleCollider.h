#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A capsule along the object's Y axis around `center`: `height` from end to end, ends of
// `radius` (scaled by the larger of the X and Z scale).
class CapsuleCollider : public Collider {
  DK_COMPONENT(CapsuleCollider, Collider)

 public:
  float radius = 0.5f;
  float height = 2.0f;

  ColliderShape ScaledShape(Vec3 scale) const override;
  Vec3 shapeFields() const override { return Vec3(radius, height, 0.0f); }
};

}  // namespace engine
