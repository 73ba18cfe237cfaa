/*
 * Builds a scene without the application around it, so that tests can spawn templates and measure
 * them. The constructor wires the clock and the random source into the services, creates the scene
 * from them and puts a GameManager with its templates into it. The town is added only on request,
 * and time moves only through StepPhysics. The free functions at the end measure what was spawned,
 * in the root's space or in the world.
 */
#include "tests/game/ContentWorld/ContentWorld.h"

#include <algorithm>
#include <limits>

#include "content/GameLevel/GameLevelParts.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/MeshRenderer.h"
#include "game/GameLevel/GameManager.h"

namespace contentworld {

ContentWorld::ContentWorld() {
  services_.clock = &clock_;
  services_.random = &random_;
  scene_ = std::make_unique<engine::Scene>(services_, "ContentWorld");
  // The scene owns the manager; this pointer is valid only as long as the scene is.
  manager_ = &scene_->CreateObject("GameManager").AddComponent<game::GameManager>();
  content::AssignTemplates(*manager_);
}

ContentWorld::~ContentWorld() = default;

engine::PhysicsWorld& ContentWorld::physics() {
  return scene_->System<engine::PhysicsWorld>();
}

void ContentWorld::BuildTown() {
  content::BuildTown(*scene_, *manager_);
}

void ContentWorld::StepPhysics(int steps) {
  // The clock takes the whole span as one frame, then physics covers it in fixed steps: for 3
  // steps, one frame of three fixed deltas and three calls to Step.
  clock_.BeginFrame(engine::Clock::kFixedDeltaTime * static_cast<float>(steps));
  for (int i = 0; i < steps; ++i) physics().Step(engine::Clock::kFixedDeltaTime);
}

engine::GameObject& ContentWorld::Spawn(const engine::Template& recipe, engine::Transform* parent,
                                        engine::Vec3 position, engine::Quat rotation) {
  return scene_->Instantiate(recipe, parent, position, rotation);
}

engine::GameObject& ContentWorld::Player() {
  return *manager_->PlayerAktif.at(0).get();
}

engine::Bounds Footprint(const engine::GameObject& root) {
  // The placement visual must be the root's first child. Without a box collider on it the result
  // is a default box. The visual's own rotation and scale are not applied.
  const engine::GameObject& visual = root.child(0);
  const auto* trigger = visual.GetComponent<engine::BoxCollider>();
  if (!trigger) return {};
  return {visual.transform().localPosition() + trigger->center(), trigger->size() * 0.5f};
}

engine::Bounds RenderedBounds(engine::GameObject& root) {
  // Starting from reversed limits lets the first renderer set both corners. With no renderers the
  // limits stay reversed, so the result is then no usable box.
  engine::Vec3 low(std::numeric_limits<float>::max());
  engine::Vec3 high(std::numeric_limits<float>::lowest());
  for (const engine::MeshRenderer* renderer :
       root.GetComponentsInChildren<engine::MeshRenderer>(true)) {
    const engine::Bounds b = renderer->bounds();
    low = glm::min(low, b.min());
    high = glm::max(high, b.max());
  }
  return engine::Bounds::FromMinMax(low, high);
}

bool IsWithin(const engine::GameObject& object, const engine::GameObject& ancestor) {
  return &object == &ancestor || object.transform().IsChildOf(ancestor.transform());
}

}  // namespace contentworld
