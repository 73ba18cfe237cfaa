#include "engine/render/opengl/MergedGeometry.h"

#include <array>

#include "engine/render/opengl/DrawList.h"
#include "engine/render/opengl/MeshInstance.h"
#include "engine/render/opengl/SceneMeshes.h"

namespace engine {

namespace {

constexpr std::uint32_t kUnused = ~std::uint32_t{0};

// The instance's colour dimmed by the light its vertex is shut off from.
Rgba8 Occluded(Rgba8 color, float occlusion) {
  const auto dim = [occlusion](std::uint8_t channel) {
    return static_cast<std::uint8_t>(static_cast<float>(channel) * occlusion + 0.5f);
  };
  return {dim(color.r), dim(color.g), dim(color.b), color.a};
}

// The object's own axes in the world, one unit long (a squashed-flat axis keeps its world one).
glm::mat3 UnitAxes(const Mat4& model) {
  glm::mat3 axes(model);
  for (int i = 0; i < 3; ++i) {
    const float length = glm::length(axes[i]);
    axes[i] = length > 1e-6f ? axes[i] / length : glm::mat3(1.0f)[i];
  }
  return axes;
}

// A tiled material's texture coordinates: the corner's world position along the object's own
// axes, so that neighbouring parts line up and a turned part's grain turns with it, on the
// plane its face mostly faces, in repeats of the tile.
Vec2 TiledUv(const glm::mat3& axes, Vec3 world, Vec3 normal, Vec2 tileSize) {
  const Vec3 along = world * axes;
  const Vec3 facing = glm::abs(normal);
  Vec2 metres{along.x, along.y};
  if (facing.y >= facing.x && facing.y >= facing.z) {
    metres = {along.x, along.z};
  } else if (facing.x >= facing.z) {
    metres = {along.z, along.y};
  }
  return metres / tileSize;
}

bool CoversNoPixelCentre(const std::array<OcclusionBuffer::Projected, 3>& corners,
                         Vec2 pixelsPerCell) {
  Vec2 low = corners[0].cell;
  Vec2 high = corners[0].cell;
  for (const OcclusionBuffer::Projected& corner : corners) {
    low = glm::min(low, corner.cell);
    high = glm::max(high, corner.cell);
  }
  return OcclusionBuffer::PixelCentresWithin(low, high, pixelsPerCell) == 0.0f;
}

}  // namespace

template <typename Keeps>
void MergedGeometry::AddInstance(const MeshInstance& instance, const MeshData& mesh,
                                 bool positionsOnly, Keeps keeps) {
  // The model matrix times (position, 1), summed in the order the library does, on three
  // components: the general product is not inlined, and this loop runs for every corner drawn.
  const Mat4& model = instance.model;
  const Vec3 x(model[0]), y(model[1]), z(model[2]), w(model[3]);
  placed_.resize(mesh.positions.size());
  for (std::size_t i = 0; i < placed_.size(); ++i) {
    const Vec3& p = mesh.positions[i];
    placed_[i] = (x * p.x + y * p.y) + (z * p.z + w);
  }
  const bool tiled = !positionsOnly && instance.tileSize.x > 0.0f && instance.tileSize.y > 0.0f;
  const glm::mat3 axes = tiled ? UnitAxes(instance.model) : glm::mat3(1.0f);
  const std::size_t second = instance.mirrored ? 2 : 1;
  const std::size_t third = instance.mirrored ? 1 : 2;
  // Only the corners of kept triangles become vertices, numbered as they are first used.
  remap_.assign(placed_.size(), kUnused);
  const auto use = [&](std::uint32_t corner) {
    if (remap_[corner] == kUnused) {
      remap_[corner] = static_cast<std::uint32_t>(vertices_.size());
      if (positionsOnly) {
        vertices_.push_back({placed_[corner], Vec3(0.0f), Vec2(0.0f), {}, {}});
      } else {
        const Vec2 uv =
            tiled ? TiledUv(axes, placed_[corner], mesh.normals[corner], instance.tileSize)
                  : mesh.uvs[corner];
        vertices_.push_back({placed_[corner], instance.normalMatrix * mesh.normals[corner], uv,
                             Occluded(instance.color, mesh.occlusion[corner]), instance.surface});
      }
    }
    indices_.push_back(remap_[corner]);
  };
  for (std::size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
    const std::uint32_t a = mesh.indices[t];
    const std::uint32_t b = mesh.indices[t + second];
    const std::uint32_t c = mesh.indices[t + third];
    if (!keeps(a, b, c)) continue;
    use(a);
    use(b);
    use(c);
  }
}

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
      AddInstance(instance, mesh, false, [&](std::uint32_t a, std::uint32_t b, std::uint32_t c) {
        // A front face has the eye on the side its winding points to.
        const Vec3 facing = glm::cross(placed_[b] - placed_[a], placed_[c] - placed_[a]);
        if (glm::dot(facing, eye - placed_[a]) <= 0.0f) return false;
        if (!instance.partlyHidden && !instance.fewPixels) return true;
        // Each corner is projected once, and only for an instance that is small on screen or
        // that the big boxes may cut into.
        if (projected_.empty()) {
          for (const Vec3& corner : placed_) {
            OcclusionBuffer::Projected at{};
            const bool valid = list.occlusion().Project(corner, at);
            projected_.push_back({at, valid});
          }
        }
        if (!projected_[a].valid || !projected_[b].valid || !projected_[c].valid) return true;
        const std::array<OcclusionBuffer::Projected, 3> corners{projected_[a].at, projected_[b].at,
                                                                projected_[c].at};
        if (instance.fewPixels && CoversNoPixelCentre(corners, list.pixelsPerCell())) return false;
        return !instance.partlyHidden || !list.occlusion().Hides(corners);
      });
      projected_.clear();
    }
    runs_.back().count = indices_.size() - runs_.back().first;
  }
}

MergedGeometry::IndexRange MergedGeometry::AddCasters(const DrawList& list,
                                                      const SceneMeshes& meshes, Vec3 toLight) {
  const IndexRange range{indices_.size(), 0};
  for (const MeshInstance& caster : list.casters()) {
    const MeshData& mesh = meshes.Get(caster.meshSlot, caster.detail);
    AddInstance(caster, mesh, true, [&](std::uint32_t a, std::uint32_t b, std::uint32_t c) {
      const Vec3 outward = glm::cross(placed_[b] - placed_[a], placed_[c] - placed_[a]);
      return glm::dot(outward, toLight) < 0.0f;
    });
  }
  return {range.first, indices_.size() - range.first};
}

MergedGeometry::IndexRange MergedGeometry::AddGroundShadows(const DrawList& list) {
  // Just above the ground, so the ground's own depth does not hide it.
  constexpr float kLift = 0.02f;
  const IndexRange range{indices_.size(), 0};
  for (const GroundShadow& patch : list.groundShadows()) {
    const Vec2 reach = patch.halfSize + Vec2(patch.fade);
    const Vec3 shape{patch.halfSize, patch.fade};
    const auto base = static_cast<std::uint32_t>(vertices_.size());
    for (const Vec2 corner : {Vec2(-1, -1), Vec2(1, -1), Vec2(1, 1), Vec2(-1, 1)}) {
      const Vec2 offset = corner * reach;
      vertices_.push_back({patch.centre + Vec3(offset.x, kLift, offset.y), shape, offset, {}, {}});
    }
    indices_.insert(indices_.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
  }
  return {range.first, indices_.size() - range.first};
}

}  // namespace engine
