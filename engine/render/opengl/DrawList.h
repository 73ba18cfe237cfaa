#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Bounds.h"
#include "engine/render/PrimitiveMeshes.h"
#include "engine/render/Texture.h"
#include "engine/render/opengl/Frustum.h"
#include "engine/render/opengl/MeshInstance.h"
#include "engine/render/opengl/OcclusionBuffer.h"

namespace engine {

class MeshRenderer;

// Where the frame is seen from, for culling, ordering and choosing mesh detail.
struct DrawView {
  Mat4 viewProjection{1.0f};  // clip depth in [-1, 1]
  Vec3 eye{0.0f};
  Vec3 forward = kForward;
  // Render pixels covered by one world unit one unit ahead of the eye.
  float pixelsPerUnit = 1.0f;
};

// Consecutive instances drawn in one call, whatever their meshes: same texture and blending.
struct DrawRun {
  const TextureRef* texture = nullptr;  // never null; points into a material (valid this frame)
  bool transparent = false;             // colour alpha below 1: blended, after everything opaque
  std::size_t first = 0;
  std::size_t count = 0;
};

// One frame's visible renderers as instance records grouped into runs: opaque ones batched by
// texture, near to far within a batch so hidden pixels fail the depth test before they are
// shaded, then transparent ones far to near. What lies outside the view, or wholly behind the
// big opaque boxes in it (walls, fixtures: OcclusionBuffer), is left out. Rebuilt every frame
// into buffers that keep their capacity, so a steady scene allocates nothing.
class DrawList {
 public:
  static constexpr std::size_t kMeshSlots = kPrimitiveMeshCount;
  // The slot of a built-in mesh; an out-of-range value (a bad cast) draws as a box.
  static std::size_t MeshSlot(PrimitiveMesh mesh);

  // The round shapes' 24 segments are wasted on a product a few pixels tall, and a software
  // rasterizer pays for every triangle: smaller on screen, they draw coarser copies built by
  // SimplifyMesh with kCellsAcross[level] (level 1 under 64 render pixels across, level 2
  // under 24). Sizes are in render pixels, so a lower resolution also means coarser shapes.
  static constexpr std::size_t kDetailLevels = 3;
  static constexpr std::array<float, kDetailLevels> kCellsAcross{0.0f, 3.0f, 2.0f};
  static bool HasCoarseDetail(std::size_t meshSlot);
  // The detail level for a shape spanning `pixels` render pixels on screen.
  static std::size_t DetailFor(std::size_t meshSlot, float pixels);
  // Smaller still, a round shape draws as the box around it: a few pixels look the same.
  static constexpr float kStandInPixels = 10.0f;
  // A bevel is a pixel or two on a bevelled box smaller than this: it draws as the plain box.
  static constexpr float kBevelPixels = 64.0f;
  // Opaque boxes at least this big on screen hide what is behind them: a few occlusion cells
  // across, so smaller ones would rarely cover a whole cell.
  static constexpr float kOccluderPixels = 64.0f;

  DrawList();

  // Renderers outside the view's frustum are counted in culled(), those hidden behind others
  // in occluded(), and left out. The caller has already dropped inactive and disabled ones.
  void Build(std::span<MeshRenderer* const> renderers, const DrawView& view);

  const std::vector<MeshInstance>& instances() const { return instances_; }
  const std::vector<DrawRun>& runs() const { return runs_; }
  std::size_t culled() const { return culled_; }
  std::size_t occluded() const { return occluded_; }
  // The big opaque boxes of the last Build, which can hide single triangles too.
  const OcclusionBuffer& occlusion() const { return occlusion_; }

 private:
  struct Item {
    float depth;
    std::uint32_t instance;
    bool transparent;
    const TextureRef* texture;
    Bounds bounds;  // in the world
    OcclusionBuffer::Cover cover;
  };
  static bool DrawsBefore(const Item& a, const Item& b);

  std::array<Bounds, kMeshSlots> meshBounds_;
  std::array<Mat4, kMeshSlots> boxToBounds_;  // the unit box onto each mesh's bounds
  std::vector<Item> items_;
  std::vector<MeshInstance> unsorted_;
  std::vector<MeshInstance> instances_;
  std::vector<DrawRun> runs_;
  OcclusionBuffer occlusion_;
  std::size_t culled_ = 0;
  std::size_t occluded_ = 0;
};

}  // namespace engine
