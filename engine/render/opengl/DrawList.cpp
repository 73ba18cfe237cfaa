#include "engine/render/opengl/DrawList.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"

namespace engine {

namespace {

const TextureRef kNoTexture;

glm::mat3 NormalMatrix(const glm::mat3& linear, float determinant) {
  // A squashed-flat object has no inverse; its own axes light it well enough.
  return std::abs(determinant) > 1e-12f ? glm::transpose(glm::inverse(linear)) : linear;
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
  culled_ = 0;
  occluded_ = 0;
  const Frustum frustum(view.viewProjection);
  occlusion_.Begin(view.viewProjection);
  for (MeshRenderer* renderer : renderers) {
    std::size_t slot = MeshSlot(renderer->mesh);
    Mat4 model = renderer->transform().localToWorld();
    const Bounds box = meshBounds_[slot].Transformed(model);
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
    const Material* material = renderer->sharedMaterial().get();
    const Color color = material ? material->color() : Color::white;
    const bool mirrored = glm::determinant(glm::mat3(model)) < 0.0f;
    const bool transparent = color.a < 1.0f;
    if (slot == MeshSlot(PrimitiveMesh::Box) && !transparent && pixels >= kOccluderPixels) {
      occlusion_.AddBox(meshBounds_[slot], model, view.eye);
    }
    items_.push_back({depth, static_cast<std::uint32_t>(unsorted_.size()), transparent,
                      material ? &material->mainTexture() : &kNoTexture, box,
                      OcclusionBuffer::Cover::None});
    unsorted_.push_back({model, glm::mat3(1.0f), color.ToRgba8(), static_cast<std::uint8_t>(slot),
                         static_cast<std::uint8_t>(detail), mirrored, false,
                         material ? material->tileSize() : Vec2(0.0f)});
  }
  for (Item& item : items_) item.cover = occlusion_.Covers(item.bounds);
  occluded_ = std::erase_if(
      items_, [](const Item& item) { return item.cover == OcclusionBuffer::Cover::Whole; });
  std::sort(items_.begin(), items_.end(), DrawsBefore);
  for (const Item& item : items_) {
    const bool joins = !runs_.empty() && runs_.back().texture->get() == item.texture->get() &&
                       runs_.back().transparent == item.transparent;
    if (!joins) runs_.push_back({item.texture, item.transparent, instances_.size(), 0});
    MeshInstance& placed = instances_.emplace_back(unsorted_[item.instance]);
    // Only for what is drawn: an inverse is dear, and many in view are hidden.
    const glm::mat3 linear(placed.model);
    placed.normalMatrix = NormalMatrix(linear, glm::determinant(linear));
    placed.partlyHidden = item.cover == OcclusionBuffer::Cover::Part;
    ++runs_.back().count;
  }
}

}  // namespace engine
