#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A box of `size` (before scale) around `center`.
class BoxCollider : public Collider {
  DK_COMPONENT(BoxCollider, Collider)

 public:
  Vec3 size() const { return size_; }
  void SetSize(Vec3 size) { SetField(size_, size); }

  ColliderShape ScaledShape(Vec3 scale) const override;
  Vec3 shapeFields() const override { return size_; }

 private:
  Vec3 size_{1.0f};
};

}  // namespace engine
