#pragma once

#include <cstdint>

#include "engine/core/Math.h"
#include "engine/render/Rgba8.h"

namespace engine {

// One visible copy of a built-in mesh, placed in the world.
struct MeshInstance {
  Mat4 model;              // object to world
  glm::mat3 normalMatrix;  // inverse transpose of the model's rotation and scale
  Rgba8 color;
  Rgba8 surface;              // the material's emission in r, g, b and its gloss in a
  std::uint8_t meshSlot = 0;  // DrawList::MeshSlot
  std::uint8_t detail = 0;    // 0: the mesh as built; higher: coarser (DrawList::kDetailLevels)
  bool mirrored = false;      // negative scale turns the triangles' winding around
  bool partlyHidden = false;  // some of its triangles may lie behind the draw list's big boxes
  bool fewPixels = false;     // some of its triangles may cover no pixel centre
  Vec2 tileSize{0.0f};        // the material's (Material::tileSize); zero: the mesh's own uvs
};

}  // namespace engine
