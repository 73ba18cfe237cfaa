/*
 * Passes velocities and forces on to a BodyProxy while one is attached; without one, velocities
 * wait in the component's own fields. Requested moves are stored here in either case. Enabling
 * adds the component to the scene's PhysicsWorld, and disabling or destroying it takes it out of
 * the world it is in.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/core/Scene.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/bullet/BodyProxy.h"

namespace engine {

DK_REFLECT(Rigidbody) {
  DK_FIELD(mass);
  DK_FIELD(isKinematic);
  DK_FIELD(useGravity);
  DK_FIELD(constraints);
  DK_FIELD(interpolate);
  DK_FIELD(centerOfMass);
  DK_OP(velocity);
  DK_OP(SetVelocity);
  DK_OP(MovePosition);
}

Rigidbody::~Rigidbody() {
  if (world_) world_->Remove(*this);
}

Vec3 Rigidbody::velocity() const {
  return proxy_ ? proxy_->velocity() : velocity_;
}

void Rigidbody::SetVelocity(Vec3 velocity) {
  if (proxy_) {
    proxy_->SetVelocity(velocity);
  } else {
    velocity_ = velocity;
  }
}

Vec3 Rigidbody::angularVelocity() const {
  return proxy_ ? proxy_->angularVelocity() : angularVelocity_;
}

void Rigidbody::SetAngularVelocity(Vec3 velocity) {
  if (proxy_) {
    proxy_->SetAngularVelocity(velocity);
  } else {
    angularVelocity_ = velocity;
  }
}

bool Rigidbody::IsSleeping() const {
  return proxy_ && proxy_->IsSleeping();
}

void Rigidbody::MovePosition(Vec3 position) {
  // Only stored, so a second call before the step replaces the first.
  movePosition_ = position;
}

void Rigidbody::MoveRotation(Quat rotation) {
  moveRotation_ = glm::normalize(rotation);
}

void Rigidbody::AddForce(Vec3 force, ForceMode mode) {
  // Without a proxy the force is dropped, not kept for later as a velocity is.
  if (proxy_) proxy_->AddForce(force, mode);
}

void Rigidbody::AddForceAtPosition(Vec3 force, Vec3 worldPoint, ForceMode mode) {
  if (proxy_) proxy_->AddForceAtPosition(force, worldPoint, mode);
}

Vec3 Rigidbody::worldCenterOfMass() const {
  // Worked out from the transform, so it needs no proxy.
  return transform().TransformPoint(centerOfMass);
}

void Rigidbody::OnEnable() {
  scene().System<PhysicsWorld>().Add(*this);
}

void Rigidbody::OnDisable() {
  if (world_) world_->Remove(*this);
}

}  // namespace engine
