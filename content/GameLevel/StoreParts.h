#pragma once

#include <memory>
#include <string>
#include <utility>

#include "engine/core/Math.h"
#include "engine/render/Material.h"
#include "engine/render/PrimitiveMeshes.h"

namespace engine {
class BoxCollider;
class GameObject;
}  // namespace engine

// Building blocks shared by the store-object templates, the product items and the town: every
// visible piece is a primitive mesh with a colour.
namespace content {

using MaterialRef = std::shared_ptr<engine::Material>;

// How a surface looks: `color` tints `texture`, which repeats every `tileSize` metres along
// the part (zero: once over each face); gloss and emission as the material has them.
struct Finish {
  Finish(engine::Color colour = engine::Color::white, engine::TextureRef image = nullptr,
         engine::Vec2 tile = engine::Vec2(0.0f), float shine = 0.0f,
         engine::Color glow = engine::Color::black)
      : color(colour), texture(std::move(image)), tileSize(tile), gloss(shine), emission(glow) {}

  engine::Color color;
  engine::TextureRef texture;
  engine::Vec2 tileSize;
  float gloss;
  engine::Color emission;
};

// A new material of its own.
MaterialRef Paint(std::string name, const Finish& finish);
MaterialRef Paint(std::string name, engine::Color color, engine::TextureRef texture = nullptr);
// The one material of this name for the whole process, made on first use: for templates,
// whose instances all look alike. Game code that recolours a renderer copies it first.
MaterialRef SharedPaint(const std::string& name, const Finish& finish);
MaterialRef SharedPaint(const std::string& name, engine::Color color);

struct PartPose {
  engine::Vec3 position{0.0f};  // local
  engine::Vec3 size{1.0f};      // metres along the part's own axes
  engine::Vec3 eulerDegrees{0.0f};
};

// A child of `parent` drawing `mesh` at `size` (the mesh scaled to it: a cylinder or capsule of
// size.y is that tall), with no collider.
engine::GameObject& AddPart(engine::GameObject& parent, std::string name,
                            engine::PrimitiveMesh mesh, const PartPose& pose,
                            const MaterialRef& material);
// A box part spanning from one corner to the other (local, axis-aligned), with no collider;
// and the same as a solid box.
engine::GameObject& AddSlab(engine::GameObject& parent, std::string name, engine::Vec3 from,
                            engine::Vec3 to, const MaterialRef& material);
engine::GameObject& AddSolidSlab(engine::GameObject& parent, std::string name, engine::Vec3 from,
                                 engine::Vec3 to, const MaterialRef& material);
// An invisible trigger volume of its own spanning from one corner to the other (local).
engine::GameObject& AddZone(engine::GameObject& parent, std::string name, engine::Vec3 from,
                            engine::Vec3 to);
// An invisible trigger box of `size` centred at `center` (local) on `object`.
engine::BoxCollider& AddTriggerBox(engine::GameObject& object, engine::Vec3 center,
                                   engine::Vec3 size);

// An empty object marking a place and heading (spawn points, standing points).
engine::GameObject& AddPoint(engine::GameObject& parent, std::string name, engine::Vec3 position,
                             float yawDegrees = 0.0f);

// A box from its lower corner to its upper corner (local, axis-aligned): how walls and slabs
// are easiest to lay out.
PartPose Span(engine::Vec3 from, engine::Vec3 to);

}  // namespace content
