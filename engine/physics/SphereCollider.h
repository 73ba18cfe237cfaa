#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A ball of `radius` around `center`; the largest axis of the scale applies.
class SphereCollider : public Collider {
  DK_COMPONENT(SphereCollider, Collider)

 public:
  float radius() const { return radius_; }
  void SetRadius(float radius) { SetField(radius_, radius); }

  ColliderShape ScaledShape(Vec3 scale) const override;
  Vec3 shapeFields() const override { return Vec3(radius_, 0.0f, 0.0f); }

 private:
  float radius_ = 0.5f;
};

}  // namespace engine
