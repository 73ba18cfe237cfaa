/*
 * Turns sizes in metres into scene objects made of primitive meshes, trigger boxes and materials.
 * Box helpers take two corners, which Span reduces to a centre and a size; AddPart then converts
 * the size to a mesh scale and attaches the renderer. New objects are parented first and placed in
 * the parent's local space. Materials are either made fresh by Paint or kept by name in
 * SharedPaint's process-wide table, the one piece of state here.
 */
#include "content/GameLevel/StoreParts.h"

#include <map>

#include <glm/common.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/log/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"

namespace content {

namespace {

// The local scale that gives `mesh` this size (the built-in meshes are not all unit sized).
engine::Vec3 MeshScale(engine::PrimitiveMesh mesh, engine::Vec3 size) {
  // Cylinders and capsules are two units tall at scale 1, so a height of 1.8 needs a y scale of
  // 0.9. A plane is ten units across, so 5 m needs 0.5, and its size.y is ignored.
  switch (mesh) {
    case engine::PrimitiveMesh::Cylinder:
    case engine::PrimitiveMesh::Capsule:
      return {size.x, size.y / 2.0f, size.z};
    case engine::PrimitiveMesh::Plane:
      return {size.x / 10.0f, 1.0f, size.z / 10.0f};
    default:
      return size;
  }
}

}  // namespace

MaterialRef Paint(std::string name, const Finish& finish) {
  auto material = std::make_shared<engine::Material>(std::move(name), finish.color, finish.texture);
  material->SetTileSize(finish.tileSize);
  material->SetGloss(finish.gloss);
  material->SetEmission(finish.emission);
  return material;
}

MaterialRef Paint(std::string name, engine::Color color, engine::TextureRef texture) {
  return Paint(std::move(name), Finish{color, std::move(texture)});
}

MaterialRef SharedPaint(const std::string& name, const Finish& finish) {
  static std::map<std::string, MaterialRef, std::less<>> materials;
  // Indexing inserts an empty entry for a new name, and the reference lets the code below fill it
  // in place.
  MaterialRef& material = materials[name];
  if (!material) {
    material = Paint(name, finish);
  } else if (!engine::ApproximatelyEqual(material->color(), finish.color) ||
             material->mainTexture() != finish.texture) {
    // Only colour and texture are compared: a request differing just in tiling, gloss or emission
    // gets the first material without a warning.
    engine::Log::Warning("Material '" + name + "' asked for in two looks; the first is kept");
  }
  return material;
}

MaterialRef SharedPaint(const std::string& name, engine::Color color) {
  // The finish carries no texture, so asking this way for a name first made with one logs the
  // warning above.
  return SharedPaint(name, Finish{color});
}

engine::GameObject& AddPart(engine::GameObject& parent, std::string name,
                            engine::PrimitiveMesh mesh, const PartPose& pose,
                            const MaterialRef& material) {
  engine::GameObject& part = parent.scene().CreateObject(std::move(name), &parent.transform());
  engine::Transform& t = part.transform();
  t.SetLocalPosition(pose.position);
  t.SetLocalEulerAngles(pose.eulerDegrees);
  t.SetLocalScale(MeshScale(mesh, pose.size));
  part.AddComponent<engine::MeshRenderer>(mesh, material);
  return part;
}

engine::GameObject& AddSlab(engine::GameObject& parent, std::string name, engine::Vec3 from,
                            engine::Vec3 to, const MaterialRef& material) {
  return AddPart(parent, std::move(name), engine::PrimitiveMesh::Box, Span(from, to), material);
}

engine::GameObject& AddSolidSlab(engine::GameObject& parent, std::string name, engine::Vec3 from,
                                 engine::Vec3 to, const MaterialRef& material) {
  engine::GameObject& part = AddSlab(parent, std::move(name), from, to, material);
  part.AddComponent<engine::BoxCollider>();
  return part;
}

engine::BoxCollider& AddTriggerBox(engine::GameObject& object, engine::Vec3 center,
                                   engine::Vec3 size) {
  auto& box = object.AddComponent<engine::BoxCollider>();
  box.SetCenter(center);
  box.SetSize(size);
  box.SetTrigger(true);
  return box;
}

engine::GameObject& AddZone(engine::GameObject& parent, std::string name, engine::Vec3 from,
                            engine::Vec3 to) {
  engine::GameObject& zone = parent.scene().CreateObject(std::move(name), &parent.transform());
  const PartPose box = Span(from, to);
  zone.transform().SetLocalPosition(box.position);
  // The object already sits at the middle of the span, so the box is centred on its own origin;
  // adding the offset here too would apply it twice.
  AddTriggerBox(zone, engine::Vec3(0.0f), box.size);
  return zone;
}

engine::GameObject& AddPoint(engine::GameObject& parent, std::string name, engine::Vec3 position,
                             float yawDegrees) {
  engine::GameObject& point = parent.scene().CreateObject(std::move(name), &parent.transform());
  point.transform().SetLocalPosition(position);
  point.transform().SetLocalEulerAngles({0.0f, yawDegrees, 0.0f});
  return point;
}

PartPose Span(engine::Vec3 from, engine::Vec3 to) {
  // Sorting each axis lets the corners come in any order and keeps the size from going negative: y
  // from 0.24 to 0.10 gives centre 0.17 and height 0.14.
  const engine::Vec3 low = glm::min(from, to);
  const engine::Vec3 high = glm::max(from, to);
  return {(low + high) * 0.5f, high - low, engine::Vec3(0.0f)};
}

}  // namespace content
