/*
 * Finds a mesh's box by scanning every position on each call; nothing is cached.
 */
#include "engine/render/MeshData.h"

#include <glm/common.hpp>

namespace engine {

Bounds MeshData::bounds() const {
  if (positions.empty()) return {};
  // Starting from a real vertex keeps the origin out of the box.
  Vec3 low = positions.front();
  Vec3 high = positions.front();
  for (const Vec3& p : positions) {
    low = glm::min(low, p);
    high = glm::max(high, p);
  }
  return Bounds::FromMinMax(low, high);
}

}  // namespace engine
