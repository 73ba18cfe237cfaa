#pragma once

#include <memory>

#include <btBulletCollisionCommon.h>

#include "engine/physics/ColliderShape.h"

namespace engine {

// The Bullet shape for a collider shape, centred on its origin.
std::unique_ptr<btConvexInternalShape> MakeBulletShape(const ColliderShape& shape);

}  // namespace engine
