#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Rgba8.h"
#include "engine/render/opengl/OcclusionBuffer.h"

namespace engine {

class DrawList;
class SceneMeshes;
struct GroundShadow;
struct MeshData;
struct MeshInstance;

// A vertex already placed in the world, with its instance's colour and surface.
struct SceneVertex {
  Vec3 position;
  Vec3 normal;  // not normalised: the shader does it
  Vec2 uv;
  Rgba8 color;
  Rgba8 surface;  // emission in r, g, b; gloss in a
};

// A frame's draw list copied into one vertex and index stream in world space, run after run.
// A software rasterizer pays dearly per draw and per instance, and little per vertex: a whole
// run then draws in one call without instancing. Mirrored instances get their triangles turned
// around, so every front face winds the same way. Triangles facing away from the eye, or
// wholly behind the draw list's big boxes, are left out here rather than shaded and thrown
// away by the driver, and so are the vertices only they use. The sun's shadow casters and the
// ground shadows may follow in the same stream, each a range of their own. The buffers keep
// their capacity.
class MergedGeometry {
 public:
  struct IndexRange {
    std::size_t first = 0;
    std::size_t count = 0;
  };

  // Starts the stream afresh with the list's runs.
  void Build(const DrawList& list, const SceneMeshes& meshes, Vec3 eye);
  // The list's casters after what is there, only their faces turned away from the light (which
  // `toLight` points to) and only positions set.
  IndexRange AddCasters(const DrawList& list, const SceneMeshes& meshes, Vec3 toLight);
  // A quad a little above the ground for each patch: positions in the world, uv the offset from
  // the patch's centre along x and z, the normal (half size x, half size z, fade) and colour
  // unset.
  IndexRange AddGroundShadows(const DrawList& list);

  const std::vector<SceneVertex>& vertices() const { return vertices_; }
  const std::vector<std::uint32_t>& indices() const { return indices_; }
  // One per run of the draw list, in the same order.
  const std::vector<IndexRange>& runs() const { return runs_; }

 private:
  std::vector<SceneVertex> vertices_;
  std::vector<std::uint32_t> indices_;
  std::vector<IndexRange> runs_;
  // Places the instance's mesh in the world (placed_) and copies the triangles `keeps` takes;
  // a vertex gets its instance's colour and surface unless `positionsOnly`.
  template <typename Keeps>
  void AddInstance(const MeshInstance& instance, const MeshData& mesh, bool positionsOnly,
                   Keeps keeps);
  struct ProjectedCorner {
    OcclusionBuffer::Projected at;
    bool valid;  // false: it cannot be projected, so no triangle on it is judged hidden
  };
  std::vector<Vec3> placed_;                // the instance being copied, in world space
  std::vector<ProjectedCorner> projected_;  // and on the occlusion buffer, when it may be cut
  std::vector<std::uint32_t> remap_;        // its corners' vertex numbers in the stream
};

}  // namespace engine
