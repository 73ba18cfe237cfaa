/*
 * Builds every detail level of the built-in meshes once, in the constructor, so that later lookups
 * only pick a stored mesh. Coarse copies are simplified from the mesh as built and then cleaned
 * like it; levels left empty fall back to level 0 on lookup.
 */
#include "engine/render/opengl/SceneMeshes.h"

#include <algorithm>

#include "engine/render/PrimitiveMeshes.h"
#include "engine/render/opengl/MeshSimplifier.h"

namespace engine {

namespace {

// Missing normals or uvs in hand-made data read as zero rather than out of range, missing
// occlusion as open.
MeshData Cleaned(MeshData mesh) {
  const std::size_t vertices = mesh.positions.size();
  mesh.normals.resize(vertices, Vec3(0.0f));
  mesh.uvs.resize(vertices, Vec2(0.0f));
  mesh.occlusion.resize(vertices, 1.0f);
  // The comparison is false for NaN, so a broken value becomes 0 instead of passing through the
  // clamp.
  for (float& open : mesh.occlusion) open = open > 0.0f ? std::min(open, 1.0f) : 0.0f;
  std::erase_if(mesh.indices, [&](std::uint32_t index) { return index >= vertices; });
  mesh.indices.resize(mesh.indices.size() - mesh.indices.size() % 3);
  return mesh;
}

}  // namespace

SceneMeshes::SceneMeshes() {
  for (std::size_t slot = 0; slot < meshes_.size(); ++slot) {
    const MeshData& built = PrimitiveMeshData(static_cast<PrimitiveMesh>(slot));
    meshes_[slot][0] = Cleaned(built);
    if (!DrawList::HasCoarseDetail(slot)) continue;
    for (std::size_t level = 1; level < DrawList::kDetailLevels; ++level) {
      meshes_[slot][level] = Cleaned(SimplifyMesh(built, DrawList::kCellsAcross[level]));
    }
  }
}

// An unknown slot gives slot 0's mesh. The reference points into this object and must not outlive
// it.
const MeshData& SceneMeshes::Get(std::size_t meshSlot, std::size_t detail) const {
  const auto& levels = meshes_[meshSlot < meshes_.size() ? meshSlot : 0];
  return detail < levels.size() && !levels[detail].positions.empty() ? levels[detail] : levels[0];
}

}  // namespace engine
