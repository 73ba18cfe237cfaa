#include "game/Pedestrians/Pedestrian.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/render/Animator.h"
#include "engine/time/Clock.h"
#include "game/Common/Tags.h"
#include "game/Pedestrians/MoveStatePose.h"
#include "game/Pedestrians/PedestrianManager.h"
#include "game/Pedestrians/Waypoint.h"

namespace game {

DK_REFLECT(Pedestrian) {
  DK_FIELD(movementType);
  DK_FIELD(target);
  DK_FIELD(YayaYonu);
  DK_FIELD(walkSpeed);
  DK_FIELD(runSpeed);
  DK_FIELD(rotationSpeed);
  DK_FIELD(isDestroyed);
  DK_FIELD(anim);
  DK_OP(DestroyPedestrian);
}

namespace {

constexpr float kArrived = 0.0000000001f;

// Linear blend of two rotations along the shorter way, normalised; t is held to 0..1.
engine::Quat Blend(engine::Quat from, engine::Quat to, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  if (glm::dot(from, to) < 0.0f) to = -to;
  return glm::normalize(from * (1.0f - t) + to * t);
}

}  // namespace

void Pedestrian::Start() {
  anim = gameObject().GetComponentInChildren<engine::Animator>();
  if (!anim) return;
  anim->SetInteger(kMoveStateParameter,
                   static_cast<int>(movementType == MovementType::WALK ? MoveState::Walking
                                                                       : MoveState::Running));
}

void Pedestrian::Update() {
  const float dt = time().deltaTime();
  engine::Transform& self = transform();
  const float speed = movementType == MovementType::WALK ? walkSpeed : runSpeed;
  self.Translate(self.forward() * dt * speed);
  if (!target) return;
  const engine::Vec3 d = detour.value_or(target->transform().position()) - self.position();
  if (glm::dot(d, d) < kArrived) return;
  engine::Quat look = engine::LookRotation(d, self.up());
  look.x = 0.0f;
  look.z = 0.0f;
  self.SetRotation(Blend(self.rotation(), glm::normalize(look), rotationSpeed * dt));
}

void Pedestrian::OnTriggerEnter(engine::Collider& other) {
  if (!other.gameObject().CompareTag(tags::Waypoint) || &other.gameObject() != target.get()) return;
  if (auto* waypoint = other.gameObject().GetComponent<Waypoint>()) {
    target = waypoint->GetNextWaypoint(YayaYonu);
  }
}

void Pedestrian::DestroyPedestrian(PedestrianManager* pedestrianSystem) {
  if (isDestroyed) return;
  isDestroyed = true;
  if (pedestrianSystem) --pedestrianSystem->curPedestiansSpawned;
  scene().Destroy(gameObject());
}

}  // namespace game
