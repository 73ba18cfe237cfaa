#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A box of `size` (before scale) around `center`.
class BoxCollider : public Collider {
  DK_COMPONENT(BoxCollider, Collider)

 public:
  Vec3 size{1.0f};

  ColliderShape ScaledShape(Vec3 scale) const override;
  Vec3 shapeFields() const override { return size; }
};

}  // namespace engine
