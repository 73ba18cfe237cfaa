#include "engine/physics/bullet/BulletShapes.h"

#include <algorithm>

#include "engine/physics/bullet/BulletMath.h"

namespace engine {
namespace {

// Bullet keeps a box's margin inside its extents; thin boxes need a thinner one.
constexpr float kBoxMargin = 0.04f;

}  // namespace

std::unique_ptr<btConvexInternalShape> MakeBulletShape(const ColliderShape& shape) {
  switch (shape.kind) {
    case ColliderShape::Kind::Sphere:
      return std::make_unique<btSphereShape>(shape.radius);
    case ColliderShape::Kind::Capsule:
      return std::make_unique<btCapsuleShape>(shape.radius, 2.0f * shape.halfSegment());
    case ColliderShape::Kind::Box:
      break;
  }
  auto box = std::make_unique<btBoxShape>(ToBullet(shape.halfExtents));
  const float thinnest = std::min({shape.halfExtents.x, shape.halfExtents.y, shape.halfExtents.z});
  box->setMargin(std::min(kBoxMargin, 0.5f * thinnest));
  return box;
}

}  // namespace engine
