#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A capsule along the object's Y axis around `center`: `height` from end to end, ends of
// `radius` (scaled by the larger of the X and Z scale).
class CapsuleCollider : public Collider {
  DK_COMPONENT(CapsuleCollider, Collider)

 public:
  float radius() const { return radius_; }
  void SetRadius(float radius) { SetField(radius_, radius); }
  float height() const { return height_; }
  void SetHeight(float height) { SetField(height_, height); }

  ColliderShape ScaledShape(Vec3 scale) const override;
  Vec3 shapeFields() const override { return Vec3(radius_, height_, 0.0f); }

 private:
  float radius_ = 0.5f;
  float height_ = 2.0f;
};

}  // namespace engine
