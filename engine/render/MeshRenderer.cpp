/*
 * Ties a built-in mesh and a material to a scene object and reports to RenderRegistry when enabled
 * or disabled. ownsMaterial_ decides whether material() must copy; SetSharedMaterial clears it, so
 * the next material() call copies again.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/core/Transform.h"
#include "engine/render/RenderRegistry.h"

namespace engine {

DK_REFLECT(MeshRenderer) {
  DK_FIELD(mesh);
  DK_FIELD(castShadows);
  DK_OP(hasOwnMaterial);
}

void MeshRenderer::SetSharedMaterial(std::shared_ptr<Material> material) {
  material_ = std::move(material);
  ownsMaterial_ = false;
}

// The reference lasts only while something holds the material; a later SetSharedMaterial may free
// it.
Material& MeshRenderer::material() {
  if (!ownsMaterial_) {
    auto own = material_ ? std::make_shared<Material>(*material_) : std::make_shared<Material>();
    own->SetName(own->name() + " (Instance)");
    material_ = std::move(own);
    ownsMaterial_ = true;
  }
  return *material_;
}

Bounds MeshRenderer::bounds() const {
  return PrimitiveMeshData(mesh).bounds().Transformed(transform().localToWorld());
}

void MeshRenderer::OnEnable() {
  RenderRegistry::Enabled(*this);
}

void MeshRenderer::OnDisable() {
  RenderRegistry::Disabled(*this);
}

}  // namespace engine
