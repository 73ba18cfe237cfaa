#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/Bounds.h"
#include "engine/render/Material.h"
#include "engine/render/PrimitiveMeshes.h"

namespace engine {

// Draws one of the built-in meshes with a material at its object's transform (a renderer
// reads it; an inactive or disabled renderer is not drawn).
//
// sharedMaterial() is the material in use, possibly shared with other renderers: changing it
// changes them all. material() gives this renderer its own material: the first call copies the
// shared one (named "<name> (Instance)") and puts the copy in its place, later calls return the
// same copy. SetSharedMaterial replaces either.
class MeshRenderer : public Component {
  DK_COMPONENT(MeshRenderer, Component)
 public:
  MeshRenderer() = default;
  explicit MeshRenderer(PrimitiveMesh shape, std::shared_ptr<Material> material = nullptr)
      : mesh(shape), material_(std::move(material)) {}

  PrimitiveMesh mesh = PrimitiveMesh::Box;
  bool castShadows = true;

  // May be null until set; a renderer without a material draws plain white.
  const std::shared_ptr<Material>& sharedMaterial() const { return material_; }
  void SetSharedMaterial(std::shared_ptr<Material> material);
  // Copies the shared material once (a default white one if there is none).
  Material& material();
  bool hasOwnMaterial() const { return ownsMaterial_; }

  // The mesh's box in world space, through the object's transform.
  Bounds bounds() const;

  void OnEnable() override;
  void OnDisable() override;

 private:
  std::shared_ptr<Material> material_;
  bool ownsMaterial_ = false;
};

}  // namespace engine
