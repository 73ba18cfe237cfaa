#pragma once

#include <array>

#include "engine/core/Math.h"
#include "engine/render/Bounds.h"

namespace engine {

// The six planes of a view volume, for throwing away what the camera cannot see.
class Frustum {
 public:
  // From a view-projection matrix with clip depth in [-1, 1].
  explicit Frustum(const Mat4& viewProjection);

  // Conservative: a box near a corner may pass though it is just outside.
  bool Intersects(const Bounds& box) const;

 private:
  std::array<Vec4, 6> planes_;  // xyz inward normal, w offset; inside when dot >= 0
};

}  // namespace engine
