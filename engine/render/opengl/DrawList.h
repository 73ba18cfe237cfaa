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
  // The sun's shadow box (SunShadowView), or null: opaque shadow-casting renderers in it are
  // listed as casters, seen or not, unless big boxes (roofs) hide them from the sun.
  const Mat4* casterViewProjection = nullptr;
  Vec3 toLight = kUp;  // towards the sun
  // The render target's pixels across and up, to leave out triangles that cover no pixel centre
  // and so draw nothing (without multisampling); zero: every triangle is kept.
  Vec2 targetSize{0.0f};
};

// A soft dark patch on the ground under something standing there: its footprint on the ground
// and how far the patch fades out beyond it.
struct GroundShadow {
  Vec3 centre{0.0f};    // on the ground under the footprint's middle
  Vec2 halfSize{0.0f};  // along x and z
  float fade = 0.0f;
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
// big opaque boxes in it (walls, fixtures: OcclusionBuffer), is left out. Alongside: the sun's
// shadow casters, and a ground shadow under each opaque shadow-casting renderer in sight that
// stands on the ground (kGroundReach), rises from it and is no bigger than furniture or a car.
// Rebuilt every frame into buffers that keep their capacity, so a steady scene allocates nothing.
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
  // What covers no pixel centre of the target (DrawView::targetSize) draws nothing and is left
  // out; an instance whose box on screen holds at most this many has its triangles tested one
  // by one: most of a box's a few pixels across cover none.
  static constexpr float kPixelTestCentres = 16.0f;
  // Opaque boxes at least this big on screen hide what is behind them: a few occlusion cells
  // across, so smaller ones would rarely cover a whole cell.
  static constexpr float kOccluderPixels = 64.0f;
  // What stands on the ground: its bottom at most this high (floors, pavements), and at least
  // kGroundShadowHeight tall, so flat things (a road, a mat, a shelf board) get no patch.
  static constexpr float kGroundReach = 0.25f;
  static constexpr float kGroundShadowHeight = 0.2f;
  // Walls and buildings get none (a floor's rim is darkened where it meets them), nor what lies
  // further off than this, small and fogged.
  static constexpr float kLargestGroundShadow = 3.0f;  // half the footprint's longer side
  static constexpr float kGroundShadowDistance = 40.0f;
  // The map's texels are coarser than the screen's: casters' round shapes are drawn into it at
  // their coarsest, and as the box round them when smaller than this (limbs, heads, products).
  static constexpr float kCasterStandInMetres = 0.6f;
  // Casting boxes at least this wide both ways hide from the sun what lies under them: a roof
  // shades the whole store, so nothing inside need cast a shadow of its own into the map.
  static constexpr float kSunOccluderMetres = 3.0f;
  // Such a box whose bottom is at least this high is a roof: what lies under it is indoors.
  static constexpr float kRoofHeight = 2.0f;

  DrawList();

  // Renderers outside the view's frustum or between its pixel centres are counted in culled(),
  // those hidden behind others
  // in occluded(), and left out. The caller has already dropped inactive and disabled ones.
  void Build(std::span<MeshRenderer* const> renderers, const DrawView& view);

  const std::vector<MeshInstance>& instances() const { return instances_; }
  const std::vector<DrawRun>& runs() const { return runs_; }
  // Only normals are unset; in no order. What does not rise above kGroundReach casts nothing.
  const std::vector<MeshInstance>& casters() const { return casters_; }
  const std::vector<GroundShadow>& groundShadows() const { return groundShadows_; }
  // Every roof's world bounds, in view or not; in no order.
  const std::vector<Bounds>& roofs() const { return roofs_; }
  // The patch under a renderer with these world bounds; false when it stands on nothing.
  static bool GroundShadowFor(const Bounds& box, GroundShadow& out);
  std::size_t culled() const { return culled_; }
  std::size_t occluded() const { return occluded_; }
  // The big opaque boxes of the last Build, which can hide single triangles too.
  const OcclusionBuffer& occlusion() const { return occlusion_; }
  // The render pixels one of its cells spans along x and y; zero when no triangle is tested
  // against the pixel centres.
  Vec2 pixelsPerCell() const { return pixelsPerCell_; }

 private:
  struct Item {
    float depth;
    std::uint32_t instance;
    bool transparent;
    bool grounded;  // casts a ground shadow
    const TextureRef* texture;
    Bounds bounds;  // in the world
    OcclusionBuffer::Cover cover;
    float pixelCentres;  // its box covers on the target; many when not counted
  };
  static bool DrawsBefore(const Item& a, const Item& b);

  std::array<Bounds, kMeshSlots> meshBounds_;
  std::array<Mat4, kMeshSlots> boxToBounds_;  // the unit box onto each mesh's bounds
  std::vector<Item> items_;
  std::vector<MeshInstance> unsorted_;
  std::vector<MeshInstance> instances_;
  std::vector<DrawRun> runs_;
  struct Caster {
    Bounds bounds;
    MeshInstance instance;
  };
  std::vector<Caster> casterItems_;
  std::vector<MeshInstance> casters_;
  std::vector<GroundShadow> groundShadows_;
  std::vector<Bounds> roofs_;
  OcclusionBuffer occlusion_;
  OcclusionBuffer sunOcclusion_;
  Vec2 pixelsPerCell_{0.0f};
  std::size_t culled_ = 0;
  std::size_t occluded_ = 0;
};

}  // namespace engine
