#pragma once

#include <array>
#include <cstddef>

#include "engine/render/MeshData.h"
#include "engine/render/opengl/DrawList.h"

namespace engine {

// The built-in meshes at each of the draw list's detail levels, ready to copy into a frame's
// geometry: every vertex has a normal and texture coordinates, every index is in range, and
// only whole triangles are kept.
class SceneMeshes {
 public:
  SceneMeshes();

  // A level a shape has no coarse copy for gives the mesh as built.
  const MeshData& Get(std::size_t meshSlot, std::size_t detail) const;

 private:
  std::array<std::array<MeshData, DrawList::kDetailLevels>, DrawList::kMeshSlots> meshes_;
};

}  // namespace engine
