#include "engine/render/opengl/Frustum.h"

namespace engine {

Frustum::Frustum(const Mat4& viewProjection) {
  // A point is inside when -w <= x, y, z <= w in clip space: each bound is a row sum.
  const Mat4 rows = glm::transpose(viewProjection);
  planes_ = {rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1],
             rows[3] - rows[1], rows[3] + rows[2], rows[3] - rows[2]};
}

bool Frustum::Intersects(const Bounds& box) const {
  for (const Vec4& plane : planes_) {
    const Vec3 normal(plane);
    const float reach = glm::dot(glm::abs(normal), box.extents);
    if (glm::dot(normal, box.center) + plane.w < -reach) return false;
  }
  return true;
}

}  // namespace engine
