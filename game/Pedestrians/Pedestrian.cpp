/*
 * Moves a walker along its own forward direction while turning it gradually towards a target, so
 * it travels in curves. WalkerSystem calls Walk between OnEnable and OnDisable. Touching the
 * targeted waypoint swaps in the following one, and DestroyPedestrian gives the walker's place
 * back to the manager's count.
 */
#include "game/Pedestrians/Pedestrian.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/render/Animator.h"
#include "game/Common/Tags.h"
#include "game/Pedestrians/MoveStatePose.h"
#include "game/Pedestrians/PedestrianManager.h"
#include "game/Pedestrians/WalkerSystem.h"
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

// Compared with a squared distance, so it amounts to 0.00001 units.
constexpr float kArrived = 0.0000000001f;

// Linear blend of two rotations along the shorter way, normalised; t is held to 0..1.
engine::Quat Blend(engine::Quat from, engine::Quat to, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  // A quaternion and its negative are the same rotation; without the flip the blend could turn the
  // long way round.
  if (glm::dot(from, to) < 0.0f) to = -to;
  return glm::normalize(from * (1.0f - t) + to * t);
}

// The turn about the vertical that faces along the level part of `d`; none for a target
// straight above or below. (What a look rotation upright gives, without building one.)
std::optional<engine::Quat> HeadingAlong(engine::Vec3 d) {
  const float level = std::sqrt(d.x * d.x + d.z * d.z);
  if (level < 1e-6f) return std::nullopt;
  const float cosine = std::clamp(d.z / level, -1.0f, 1.0f);
  // Half-angle formulas give the quaternion directly. For d = (1, 0, 0) the cosine is 0 and both
  // halves are about 0.707, a 90 degree turn towards +x; copysign picks the side.
  const float halfCos = std::sqrt(0.5f * (1.0f + cosine));
  const float halfSin = std::copysign(std::sqrt(0.5f * (1.0f - cosine)), d.x);
  return engine::Quat(halfCos, 0.0f, halfSin, 0.0f);
}

}  // namespace

void Pedestrian::Start() {
  anim = gameObject().GetComponentInChildren<engine::Animator>();
  if (!anim) return;
  anim->SetInteger(kMoveStateParameter,
                   static_cast<int>(movementType == MovementType::WALK ? MoveState::Walking
                                                                       : MoveState::Running));
}

void Pedestrian::OnEnable() {
  scene().System<WalkerSystem>().Add(*this);
}

void Pedestrian::OnDisable() {
  if (auto* walkers = scene().FindSystem<WalkerSystem>()) walkers->Remove(*this);
}

void Pedestrian::Walk(float dt) {
  engine::Transform& self = transform();
  const float speed = movementType == MovementType::WALK ? walkSpeed : runSpeed;
  // The step uses the facing from before this frame's turn, and the heading below is measured from
  // the new position.
  const engine::Vec3 position = self.position() + self.forward() * dt * speed;
  const engine::Quat rotation = self.rotation();
  // One pose change a frame: each forgets the matrices of the whole body under it.
  const engine::GameObject* aim = target.get();
  if (!aim) {
    self.SetPosition(position);
    return;
  }
  const engine::Vec3 d = detour.value_or(aim->transform().position()) - position;
  const std::optional<engine::Quat> heading =
      glm::dot(d, d) < kArrived ? std::nullopt : HeadingAlong(d);
  // The blend share is rotationSpeed * dt: at speed 1 and a 0.02 s frame about 2% of the remaining
  // angle, so the turn slows as it nears the heading.
  self.SetPositionAndRotation(position,
                              heading ? Blend(rotation, *heading, rotationSpeed * dt) : rotation);
}

void Pedestrian::OnTriggerEnter(engine::Collider& other) {
  // Waypoints merely crossed on the way to the target do not change the route.
  if (!other.gameObject().CompareTag(tags::Waypoint) || &other.gameObject() != target.get()) return;
  if (auto* waypoint = other.gameObject().GetComponent<Waypoint>()) {
    // At the end of a chain this leaves `target` empty, and Walk then carries on straight ahead.
    target = waypoint->GetNextWaypoint(YayaYonu);
  }
}

void Pedestrian::DestroyPedestrian(PedestrianManager* pedestrianSystem) {
  // A repeated call must not lower the manager's count twice for one walker.
  if (isDestroyed) return;
  isDestroyed = true;
  if (pedestrianSystem) --pedestrianSystem->curPedestiansSpawned;
  scene().Destroy(gameObject());
}

}  // namespace game
