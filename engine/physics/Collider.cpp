/*
 * Ties a collider to the scene's physics world: enabling adds it, disabling or destroying removes
 * it, and field changes in between are passed on. A null world_ means it is not registered, so
 * those later calls check it first.
 */
#include "engine/physics/Collider.h"

#include "engine/core/Scene.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

DK_REFLECT(Collider) {
  DK_FIELD(isTrigger);
  DK_FIELD(meetsTriggersOnly);
  DK_FIELD(meetsSolidsOnly);
  DK_FIELD(center);
  DK_OP(attachedRigidbody);
}

Collider::~Collider() {
  if (world_) world_->Remove(*this);
}

Rigidbody* Collider::attachedRigidbody() const {
  if (world_) return world_->AttachedRigidbody(*this);
  return gameObject().GetComponentInParent<Rigidbody>();
}

// The offset is scaled and rotated with the object: at scale 2, a center of (1, 0, 0) lies 2 units
// away.
Vec3 Collider::shapeCenter() const {
  return transform().TransformPoint(center_);
}

Quat Collider::shapeRotation() const {
  return followsRotation() ? transform().rotation() : Quat(1.0f, 0.0f, 0.0f, 0.0f);
}

Aabb Collider::bounds() const {
  return ScaledShape(transform().lossyScale()).WorldBounds(shapeCenter(), shapeRotation());
}

void Collider::FieldsChanged() {
  if (world_) world_->FieldsChanged(*this);
}

void Collider::OnEnable() {
  scene().System<PhysicsWorld>().Add(*this);
}

void Collider::OnDisable() {
  if (world_) world_->Remove(*this);
}

}  // namespace engine
