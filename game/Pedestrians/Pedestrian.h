#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Reflect.h"

namespace engine {
class Animator;
class GameObject;
}  // namespace engine

namespace game {

class PedestrianManager;

enum class MovementType { WALK = 0, RUN = 1 };

// The walker: goes forward at its speed and turns towards `target`. Pedestrians follow the
// waypoint chain with it; customers set its target, speeds and MoveState themselves. The
// scene's WalkerSystem walks it every frame while it is enabled.
class Pedestrian final : public engine::Component {
  DK_COMPONENT(Pedestrian, engine::Component)

 public:
  MovementType movementType = MovementType::WALK;
  engine::Ref<engine::GameObject> target;
  int YayaYonu = 0;  // 0 towards the next waypoint, anything else towards the previous one
  float walkSpeed = 0.2f;
  float runSpeed = 0.2f;
  float rotationSpeed = 1.0f;
  bool isDestroyed = false;
  engine::Ref<engine::Animator> anim;
  // Where to turn instead of `target` while set: a customer's way around a fixture.
  std::optional<engine::Vec3> detour;

  void OnEnable() override;
  void Start() override;
  void OnDisable() override;
  // One frame's step of `dt` scaled seconds.
  void Walk(float dt);
  void OnTriggerEnter(engine::Collider& other) override;
  void DestroyPedestrian(PedestrianManager* pedestrianSystem);
};

}  // namespace game
