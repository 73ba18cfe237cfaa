#include "engine/render/opengl/MergedGeometry.h"

#include <array>

#include "engine/render/opengl/DrawList.h"
#include "engine/render/opengl/SceneMeshes.h"

namespace engine {

void MergedGeometry::Build(const DrawList& list, const SceneMeshes& meshes, Vec3 eye) {
  vertices_.clear();
  indices_.clear();
  runs_.clear();
  const std::vector<MeshInstance>& instances = list.instances();
  for (const DrawRun& run : list.runs()) {
    runs_.push_back({indices_.size(), 0});
    for (std::size_t i = run.first; i < run.first + run.count; ++i) {
      const MeshInstance& instance = instances[i];
      const MeshData& mesh = meshes.Get(instance.meshSlot, instance.detail);
      placed_.clear();
      for (const Vec3& position : mesh.positions) {
        placed_.push_back(Vec3(instance.model * Vec4(position, 1.0f)));
      }
      const auto base = static_cast<std::uint32_t>(vertices_.size());
      const std::size_t firstIndex = indices_.size();
      const std::size_t second = instance.mirrored ? 2 : 1;
      const std::size_t third = instance.mirrored ? 1 : 2;
      for (std::size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
        const std::uint32_t a = mesh.indices[t];
        const std::uint32_t b = mesh.indices[t + second];
        const std::uint32_t c = mesh.indices[t + third];
        // A front face has the eye on the side its winding points to.
        const Vec3 facing = glm::cross(placed_[b] - placed_[a], placed_[c] - placed_[a]);
        if (glm::dot(facing, eye - placed_[a]) <= 0.0f) continue;
        const std::array<Vec3, 3> corners{placed_[a], placed_[b], placed_[c]};
        if (list.occlusion().Hides(corners)) continue;
        indices_.insert(indices_.end(), {base + a, base + b, base + c});
      }
      if (indices_.size() == firstIndex) continue;
      for (std::size_t v = 0; v < placed_.size(); ++v) {
        vertices_.push_back(
            {placed_[v], instance.normalMatrix * mesh.normals[v], mesh.uvs[v], instance.color});
      }
    }
    runs_.back().count = indices_.size() - runs_.back().first;
  }
}

}  // namespace engine
