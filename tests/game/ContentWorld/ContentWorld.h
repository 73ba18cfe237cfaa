#pragma once

#include <memory>

#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Services.h"
#include "engine/render/Bounds.h"
#include "engine/time/Clock.h"

namespace engine {
class PhysicsWorld;
class Template;
}  // namespace engine

namespace game {
class GameManager;
}

namespace contentworld {

// A bare scene holding the level's GameManager with the templates assigned. The manager's own
// start-up never runs: these tests look at the content, and drive physics steps themselves.
class ContentWorld {
 public:
  ContentWorld();
  ~ContentWorld();

  engine::Scene& scene() { return *scene_; }
  game::GameManager& manager() { return *manager_; }
  engine::PhysicsWorld& physics();

  void BuildTown();
  void StepPhysics(int steps = 1);
  engine::GameObject& Spawn(const engine::Template& recipe, engine::Transform* parent = nullptr,
                            engine::Vec3 position = engine::Vec3(0.0f),
                            engine::Quat rotation = engine::Quat(1.0f, 0.0f, 0.0f, 0.0f));
  engine::GameObject& Player();

 private:
  engine::Clock clock_;
  engine::Random random_;  // the town's walkers draw their directions
  engine::Services services_;
  std::unique_ptr<engine::Scene> scene_;
  game::GameManager* manager_ = nullptr;
};

// The box a store object stands in, as its placement visual's trigger covers it, in the root's
// space.
engine::Bounds Footprint(const engine::GameObject& root);
// The union of the world boxes of the renderers under `root`, inactive ones included.
engine::Bounds RenderedBounds(engine::GameObject& root);
// Whether `object` is `ancestor` or lies below it.
bool IsWithin(const engine::GameObject& object, const engine::GameObject& ancestor);

}  // namespace contentworld
