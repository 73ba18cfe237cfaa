#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A ball of `radius` around `center`; the largest axis of the scale applies.
class SphereCollider : public Collider {
  DK_COMPONENT(SphereCollider, Collider)

 public:
  float radius = 0.5f;

  ColliderShape ScaledShape(Vec3 scale) const override;
};

}  // namespace engine
