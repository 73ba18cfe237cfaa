#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Bounds.h"

namespace engine {

// Indexed triangles in object space: one normal, uv and occlusion per position, three indices
// per triangle. For each triangle (a, b, c), cross(b - a, c - a) points out of the surface; in
// this left-handed world that is clockwise when seen from the front.
struct MeshData {
  std::vector<Vec3> positions;
  std::vector<Vec3> normals;
  std::vector<Vec2> uvs;
  // How much light reaches each vertex, 1 in the open down to 0 shut in: baked where the mesh is
  // built (darker where a shape meets the floor, in inner corners). Missing entries read as 1.
  std::vector<float> occlusion;
  std::vector<std::uint32_t> indices;

  std::size_t vertexCount() const { return positions.size(); }
  std::size_t triangleCount() const { return indices.size() / 3; }
  // The box around all positions (empty at the origin for an empty mesh).
  Bounds bounds() const;
};

}  // namespace engine
