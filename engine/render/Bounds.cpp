#include "engine/render/Bounds.h"

#include <glm/common.hpp>

namespace engine {

bool Bounds::Contains(Vec3 point) const {
  const Vec3 offset = glm::abs(point - center);
  return offset.x <= extents.x && offset.y <= extents.y && offset.z <= extents.z;
}

Bounds Bounds::Transformed(const Mat4& transform) const {
  // The new half size is the old one through the absolute linear part (no corner loop needed).
  const Vec3 newCenter = Vec3(transform * Vec4(center, 1.0f));
  const glm::mat3 linear(transform);
  const glm::mat3 absolute(glm::abs(linear[0]), glm::abs(linear[1]), glm::abs(linear[2]));
  return {newCenter, absolute * extents};
}

}  // namespace engine
