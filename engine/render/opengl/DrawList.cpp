#include "engine/render/opengl/DrawList.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"

namespace engine {

namespace {

const TextureRef kNoTexture;
// An item's count of pixel centres before (or without) counting them.
constexpr float kManyCentres = std::numeric_limits<float>::infinity();

Rgba8 SurfaceOf(const Material* material) {
  if (!material) return {0, 0, 0, 0};
  Color surface = material->emission();
  surface.a = material->gloss();
  return surface.ToRgba8();
}

glm::mat3 NormalMatrix(const glm::mat3& linear, float determinant) {
  // A squashed-flat object has no inverse; its own axes light it well enough.
  return std::abs(determinant) > 1e-12f ? glm::transpose(glm::inverse(linear)) : linear;
}

// Thousands of renderers lie scattered in memory, and waiting for each one's transform and
// material to load costs more than what is done with them: they are asked for some renderers
// ahead, the renderer itself further ahead, since its transform is found through it.
constexpr std::size_t kTouchAhead = 8;

template <typename T>
void Touch(const T* object) {
  const auto* bytes = reinterpret_cast<const char*>(object);
  for (std::size_t offset = 0; offset < sizeof(T); offset += 64) __builtin_prefetch(bytes + offset);
}

void TouchAhead(std::span<MeshRenderer* const> renderers, std::size_t at) {
  if (at + 2 * kTouchAhead < renderers.size()) Touch(renderers[at + 2 * kTouchAhead]);
  if (at + kTouchAhead < renderers.size()) {
    const MeshRenderer& soon = *renderers[at + kTouchAhead];
    Touch(&soon.transform());
    if (const Material* material = soon.sharedMaterial().get()) Touch(material);
  }
}

}  // namespace

std::size_t DrawList::MeshSlot(PrimitiveMesh mesh) {
  const auto slot = static_cast<std::size_t>(mesh);
  return slot < kMeshSlots ? slot : static_cast<std::size_t>(PrimitiveMesh::Box);
}

bool DrawList::HasCoarseDetail(std::size_t meshSlot) {
  const auto mesh = static_cast<PrimitiveMesh>(meshSlot);
  return mesh == PrimitiveMesh::Sphere || mesh == PrimitiveMesh::Capsule ||
         mesh == PrimitiveMesh::Cylinder || mesh == PrimitiveMesh::Cone ||
         mesh == PrimitiveMesh::Icosphere;
}

std::size_t DrawList::DetailFor(std::size_t meshSlot, float pixels) {
  if (!HasCoarseDetail(meshSlot)) return 0;
  if (pixels < 24.0f) return 2;
  if (pixels < 64.0f) return 1;
  return 0;
}

DrawList::DrawList() {
  for (std::size_t slot = 0; slot < kMeshSlots; ++slot) {
    meshBounds_[slot] = PrimitiveMeshData(static_cast<PrimitiveMesh>(slot)).bounds();
    boxToBounds_[slot] =
        glm::scale(glm::translate(Mat4(1.0f), meshBounds_[slot].center), meshBounds_[slot].size());
  }
}

bool DrawList::GroundShadowFor(const Bounds& box, GroundShadow& out) {
  const Vec3 low = box.min();
  if (low.y > kGroundReach || box.size().y < kGroundShadowHeight ||
      std::max(box.extents.x, box.extents.z) > kLargestGroundShadow) {
    return false;
  }
  // Taller things spread their patch further, up to half a metre.
  const float fade = std::clamp(box.size().y * 0.3f, 0.12f, 0.5f);
  out = {{box.center.x, low.y, box.center.z}, {box.extents.x, box.extents.z}, fade};
  return true;
}

bool DrawList::DrawsBefore(const Item& a, const Item& b) {
  if (a.transparent != b.transparent) return b.transparent;
  if (a.transparent && a.depth != b.depth) return a.depth > b.depth;
  const std::less<const Texture*> textureOrder;
  if (a.texture->get() != b.texture->get()) return textureOrder(a.texture->get(), b.texture->get());
  return a.depth < b.depth;
}

void DrawList::Build(std::span<MeshRenderer* const> renderers, const DrawView& view) {
  items_.clear();
  unsorted_.clear();
  instances_.clear();
  runs_.clear();
  casters_.clear();
  casterItems_.clear();
  groundShadows_.clear();
  roofs_.clear();
  culled_ = 0;
  occluded_ = 0;
  const Frustum frustum(view.viewProjection);
  const Frustum casterBox(view.casterViewProjection ? *view.casterViewProjection : Mat4(1.0f));
  occlusion_.Begin(view.viewProjection);
  const bool pixelTest = view.targetSize.x >= 1.0f && view.targetSize.y >= 1.0f;
  pixelsPerCell_ = pixelTest
                       ? view.targetSize / Vec2(OcclusionBuffer::kColumns, OcclusionBuffer::kRows)
                       : Vec2(0.0f);
  if (view.casterViewProjection) sunOcclusion_.Begin(*view.casterViewProjection);
  // An eye far towards the sun sees the boxes' sunlit sides, as the orthographic map does.
  const Vec3 sunward = glm::length(view.toLight) > 1e-6f ? glm::normalize(view.toLight) : kUp;
  for (std::size_t at = 0; at < renderers.size(); ++at) {
    TouchAhead(renderers, at);
    MeshRenderer* renderer = renderers[at];
    std::size_t slot = MeshSlot(renderer->mesh);
    Mat4 model = renderer->transform().localToWorld();
    const Bounds box = meshBounds_[slot].Transformed(model);
    const Material* material = renderer->sharedMaterial().get();
    const Color color = material ? material->color() : Color::white;
    const bool transparent = color.a < 1.0f;
    const bool casts = renderer->castShadows && !transparent;
    // A stand-in box below scales by positive amounts only, so this holds for it too.
    const bool mirrored = glm::determinant(glm::mat3(model)) < 0.0f;
    // Roads, pavements and mats lie under everything else: their shadow falls on nothing, yet
    // their undersides would cover much of the map.
    const bool rises = box.max().y > kGroundReach;
    if (casts && slot == MeshSlot(PrimitiveMesh::Box) && box.min().y >= kRoofHeight &&
        std::min(box.size().x, box.size().z) >= kSunOccluderMetres) {
      roofs_.push_back(box);
    }
    if (casts && rises && view.casterViewProjection && casterBox.Intersects(box)) {
      const bool round = HasCoarseDetail(slot);
      const bool standIn = round && glm::length(box.size()) < kCasterStandInMetres * 1.7320508f;
      // A bevel makes no difference to a shadow.
      const bool asBox = standIn || slot == MeshSlot(PrimitiveMesh::BevelledBox);
      const std::size_t casterSlot = asBox ? MeshSlot(PrimitiveMesh::Box) : slot;
      const std::size_t detail = round && !standIn ? kDetailLevels - 1 : 0;
      const MeshInstance caster{standIn ? model * boxToBounds_[slot] : model,
                                glm::mat3(1.0f),
                                {},
                                {},
                                static_cast<std::uint8_t>(casterSlot),
                                static_cast<std::uint8_t>(detail),
                                mirrored};
      casterItems_.push_back({box, caster});
      const Vec3 size = box.size();
      const float narrowest = std::min({size.x, size.y, size.z});
      const float widest = std::max({size.x, size.y, size.z});
      const float middle = size.x + size.y + size.z - narrowest - widest;
      if (slot == MeshSlot(PrimitiveMesh::Box) && middle >= kSunOccluderMetres) {
        sunOcclusion_.AddBox(meshBounds_[slot], model, box.center + sunward * 1000.0f);
      }
    }
    if (!frustum.Intersects(box)) {
      ++culled_;
      continue;
    }
    const float depth = glm::dot(box.center - view.eye, view.forward);
    // The box's diagonal over its distance: generous, so detail drops only when it is safe.
    const float pixels = depth > 1e-3f
                             ? 2.0f * glm::length(box.extents) * view.pixelsPerUnit / depth
                             : view.pixelsPerUnit;
    std::size_t detail = DetailFor(slot, pixels);
    if (slot == MeshSlot(PrimitiveMesh::BevelledBox) && pixels < kBevelPixels) {
      slot = MeshSlot(PrimitiveMesh::Box);  // the same unit cube, less its edges
    }
    if (HasCoarseDetail(slot) && pixels < kStandInPixels) {
      model = model * boxToBounds_[slot];
      slot = MeshSlot(PrimitiveMesh::Box);
      detail = 0;
    }
    if (slot == MeshSlot(PrimitiveMesh::Box) && !transparent && pixels >= kOccluderPixels) {
      occlusion_.AddBox(meshBounds_[slot], model, view.eye);
    }
    items_.push_back({depth, static_cast<std::uint32_t>(unsorted_.size()), transparent, casts,
                      material ? &material->mainTexture() : &kNoTexture, box,
                      OcclusionBuffer::Cover::None, kManyCentres});
    unsorted_.push_back({model, glm::mat3(1.0f), color.ToRgba8(), SurfaceOf(material),
                         static_cast<std::uint8_t>(slot), static_cast<std::uint8_t>(detail),
                         mirrored, false, false, material ? material->tileSize() : Vec2(0.0f)});
  }
  for (const Caster& caster : casterItems_) {
    if (!sunOcclusion_.Hides(caster.bounds)) casters_.push_back(caster.instance);
  }
  for (Item& item : items_) {
    OcclusionBuffer::Area area;
    item.cover = occlusion_.Covers(item.bounds, &area);
    if (pixelTest && area.known) {
      item.pixelCentres = OcclusionBuffer::PixelCentresWithin(area.low, area.high, pixelsPerCell_);
    }
  }
  occluded_ = std::erase_if(
      items_, [](const Item& item) { return item.cover == OcclusionBuffer::Cover::Whole; });
  std::sort(items_.begin(), items_.end(), DrawsBefore);
  for (const Item& item : items_) {
    GroundShadow patch;
    if (item.grounded && item.depth < kGroundShadowDistance &&
        GroundShadowFor(item.bounds, patch)) {
      groundShadows_.push_back(patch);
    }
    // Its patch on the ground may still reach a pixel centre.
    if (item.pixelCentres == 0.0f) {
      ++culled_;
      continue;
    }
    const bool joins = !runs_.empty() && runs_.back().texture->get() == item.texture->get() &&
                       runs_.back().transparent == item.transparent;
    if (!joins) runs_.push_back({item.texture, item.transparent, instances_.size(), 0});
    MeshInstance& placed = instances_.emplace_back(unsorted_[item.instance]);
    // Only for what is drawn: an inverse is dear, and many in view are hidden.
    const glm::mat3 linear(placed.model);
    placed.normalMatrix = NormalMatrix(linear, glm::determinant(linear));
    placed.partlyHidden = item.cover == OcclusionBuffer::Cover::Part;
    placed.fewPixels = item.pixelCentres <= kPixelTestCentres;
    ++runs_.back().count;
  }
}

}  // namespace engine
