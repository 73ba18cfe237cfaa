#pragma once

#include "engine/core/Math.h"

namespace engine {

// What each drawn copy of a mesh reads per instance (the layout GlMesh feeds the shader).
struct MeshInstance {
  Mat4 model;              // object to world
  glm::mat3 normalMatrix;  // inverse transpose of the model's rotation and scale
  Vec4 color;
};

}  // namespace engine
