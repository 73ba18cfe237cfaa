/*
 * Wraps one Bullet rigid body, whose shape is a compound of collider shapes, and applies a
 * Rigidbody's settings to it. Bullet puts a body's origin at its centre of mass, so object poses
 * go in through BulletPose and come out through pose(), and children are shifted by centerOfMass_.
 * Changes of mass, shapes or kinematic state go through UpdateMassProperties, which also renews
 * gravity. While a kinematic body is out of the world, Teleport only parks its pose; the calls
 * that need it in Bullet run Unpark first.
 */
#include "engine/physics/bullet/BodyProxy.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/physics/CollisionGroups.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/bullet/BulletMath.h"
#include "engine/physics/bullet/ColliderProxy.h"

namespace engine {
namespace {

constexpr float kMinMass = 1e-3f;
constexpr float kAngularDamping = 0.05f;

btVector3 FreeAxes(RigidbodyConstraints constraints, RigidbodyConstraints x, RigidbodyConstraints y,
                   RigidbodyConstraints z) {
  return {HasAny(constraints, x) ? 0.0f : 1.0f, HasAny(constraints, y) ? 0.0f : 1.0f,
          HasAny(constraints, z) ? 0.0f : 1.0f};
}

// Equal, counting two NaNs as equal, so a bad mass is reported once rather than every step.
bool SameValue(float a, float b) {
  return a == b || (std::isnan(a) && std::isnan(b));
}

}  // namespace

BodyProxy::BodyProxy(Rigidbody& rb, Vec3 gravity)
    : rigidbody(rb), compound_(std::make_unique<btCompoundShape>()), gravity_(gravity) {
  btRigidBody::btRigidBodyConstructionInfo info(0.0f, nullptr, compound_.get());
  info.m_angularDamping = kAngularDamping;
  body_ = std::make_unique<btRigidBody>(info);
  // Bullet keeps this raw pointer, so the proxy must stay at one address while the body lives.
  body_->setUserPointer(this);
  body_->setUserIndex(kBodyObject);
  kinematic_ = !rb.isKinematic;  // so the first SetKinematic applies everything
  SetKinematic(rb.isKinematic);
  // No usable mass is negative, so ApplySettings sees rb.mass as a change and works out the mass
  // properties.
  mass_ = -1.0f;
  ApplySettings(rb.mass, rb.useGravity, rb.constraints, gravity);
}

BodyProxy::~BodyProxy() = default;

int BodyProxy::group() const {
  return kinematic_ ? collision::kKinematic : collision::kDynamic;
}

// A body turning kinematic loses its velocity; one turning dynamic starts from its parked pose, if
// it has one.
void BodyProxy::SetKinematic(bool kinematic) {
  if (kinematic == kinematic_) return;
  Unpark();
  kinematic_ = kinematic;
  int flags = body_->getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT;
  if (kinematic) {
    flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    body_->setLinearVelocity(btVector3(0, 0, 0));
    body_->setAngularVelocity(btVector3(0, 0, 0));
  }
  body_->setCollisionFlags(flags);
  UpdateMassProperties();
  // Kinematic bodies stay awake so what they move into wakes and gets pushed.
  body_->forceActivationState(kinematic ? DISABLE_DEACTIVATION : ACTIVE_TAG);
  body_->setInterpolationWorldTransform(body_->getWorldTransform());
}

void BodyProxy::ApplySettings(float mass, bool useGravity, RigidbodyConstraints constraints,
                              Vec3 gravity) {
  if (!SameValue(mass, mass_)) {
    mass_ = mass;
    // Written with ! so that NaN is reported as well.
    if (!(mass > kMinMass)) {
      Log::Warning("Rigidbody on '" + rigidbody.gameObject().name() + "' has mass " +
                   std::to_string(mass) + "; simulating it as " + std::to_string(kMinMass));
    }
    UpdateMassProperties();
  }
  if (useGravity != useGravity_ || gravity != gravity_) {
    useGravity_ = useGravity;
    gravity_ = gravity;
    UpdateGravity();
  }
  if (constraints != constraints_) {
    constraints_ = constraints;
    using C = RigidbodyConstraints;
    body_->setLinearFactor(
        FreeAxes(constraints, C::FreezePositionX, C::FreezePositionY, C::FreezePositionZ));
    body_->setAngularFactor(
        FreeAxes(constraints, C::FreezeRotationX, C::FreezeRotationY, C::FreezeRotationZ));
    // A frozen axis must also lose the speed it already has, since the factor only scales what is
    // added later.
    body_->setLinearVelocity(body_->getLinearVelocity() * body_->getLinearFactor());
    body_->setAngularVelocity(body_->getAngularVelocity() * body_->getAngularFactor());
    // Forces added since the last step went in through the old factors; left as they are, a
    // frozen axis would take them as a velocity it could then never lose.
    const btVector3 force = body_->getTotalForce();
    const btVector3 torque = body_->getTotalTorque();
    body_->clearForces();
    body_->applyCentralForce(force);
    body_->applyTorque(torque);
    body_->activate(true);
  }
}

void BodyProxy::UpdateMassProperties() {
  const int flags = body_->getCollisionFlags();
  if (kinematic_) {
    body_->setMassProps(0.0f, btVector3(0, 0, 0));
    // setMassProps marks massless bodies static; a kinematic one is not.
    body_->setCollisionFlags(flags & ~btCollisionObject::CF_STATIC_OBJECT);
    body_->setCcdMotionThreshold(0.0f);
    UpdateGravity();
    return;
  }
  // Kept above zero: Bullet takes a mass of 0 for a static body, and Push divides by the inverse
  // mass.
  const float mass = std::isfinite(mass_) ? std::max(mass_, kMinMass) : kMinMass;
  btVector3 inertia(0, 0, 0);
  if (compound_->getNumChildShapes() > 0) compound_->calculateLocalInertia(mass, inertia);
  body_->setMassProps(mass, inertia);
  body_->updateInertiaTensor();
  // Continuous collision for moves longer than the body's thinnest half size per step, so a
  // fast falling box does not pass through a thin shelf.
  float thinnest = 0.0f;
  if (compound_->getNumChildShapes() > 0) {
    btVector3 min, max;
    compound_->getAabb(btTransform::getIdentity(), min, max);
    const btVector3 half = (max - min) * 0.5f;
    thinnest = std::min({half.x(), half.y(), half.z()});
  }
  // Shapes bounded by 2 x 0.2 x 1 m give a threshold of 0.1 m and a sphere of 0.09 m; with no
  // shapes, 0 turns the check off.
  body_->setCcdMotionThreshold(thinnest);
  body_->setCcdSweptSphereRadius(thinnest * 0.9f);
  UpdateGravity();  // Bullet keeps gravity as a force, which depends on the mass
}

void BodyProxy::UpdateGravity() {
  const bool falls = useGravity_ && !kinematic_;
  // Without this flag, adding the body to a Bullet world would overwrite its gravity with the
  // world's.
  body_->setFlags(body_->getFlags() | BT_DISABLE_WORLD_GRAVITY);  // gravity is ours to set
  body_->setGravity(falls ? ToBullet(gravity_) : btVector3(0, 0, 0));
  // Bullet skips sleeping bodies, so one at rest would not notice the new gravity.
  if (falls) body_->activate(true);
}

// An object at height 1 with its centre of mass at -0.3 gives a Bullet origin at 0.7; pose()
// undoes this.
btTransform BodyProxy::BulletPose(Vec3 worldPosition, Quat worldRotation) const {
  return ToBullet(worldPosition + worldRotation * centerOfMass_, worldRotation);
}

std::pair<Vec3, Quat> BodyProxy::pose() const {
  const btTransform pose =
      parked_ ? BulletPose(parked_->first, parked_->second) : body_->getWorldTransform();
  const Quat rotation = FromBullet(pose.getRotation());
  return {FromBullet(pose.getOrigin()) - rotation * centerOfMass_, rotation};
}

void BodyProxy::SetCenterOfMass(Vec3 local) {
  if (local == centerOfMass_ || !IsFinite(local)) return;
  Unpark();
  // Read before centerOfMass_ changes, because pose() uses it; the object then stays put while
  // Bullet's origin moves.
  const auto [position, rotation] = pose();
  // The children are placed about the centre of mass: they move the other way.
  const btVector3 shift = ToBullet(centerOfMass_ - local);
  for (int i = 0; i < compound_->getNumChildShapes(); ++i) {
    btTransform child = compound_->getChildTransform(i);
    child.setOrigin(child.getOrigin() + shift);
    compound_->updateChildTransform(i, child, false);
  }
  compound_->recalculateLocalAabb();
  centerOfMass_ = local;
  const btTransform moved = BulletPose(position, rotation);
  body_->setWorldTransform(moved);
  body_->setInterpolationWorldTransform(moved);
  UpdateMassProperties();
  body_->activate(true);
}

void BodyProxy::Teleport(Vec3 worldPosition, Quat worldRotation) {
  if (kinematic_ && !inWorld) {
    parked_.emplace(worldPosition, worldRotation);
    return;
  }
  parked_.reset();
  Place(BulletPose(worldPosition, worldRotation));
}

void BodyProxy::Unpark() {
  if (!parked_) return;
  Place(BulletPose(parked_->first, parked_->second));
  parked_.reset();
}

// With both transforms equal Bullet sees no distance travelled, so a jump gives no velocity.
void BodyProxy::Place(const btTransform& pose) {
  body_->setWorldTransform(pose);
  body_->setInterpolationWorldTransform(pose);
  body_->activate(true);
}

void BodyProxy::MoveKinematic(Vec3 worldPosition, Quat worldRotation) {
  // The move must start from the parked pose: parked at x = 100 and sent to 100.1, the body
  // travels 0.1 m, not the whole way from where Bullet last had it.
  Unpark();
  // Leaving the interpolation pose behind gives the body the velocity of the move.
  body_->setWorldTransform(BulletPose(worldPosition, worldRotation));
}

// The compound holds the shape by raw pointer and does not own it, so RemoveChild has to come
// before the shape is destroyed.
void BodyProxy::AddChild(ColliderProxy& child, Vec3 localPosition, Quat localRotation) {
  compound_->addChildShape(ToBullet(localPosition - centerOfMass_, localRotation),
                           child.shape.get());
  UpdateMassProperties();
  body_->activate(true);
}

// Finds the child by its shape's address and does nothing if the compound lacks it.
// updateChildTransform renews the bounds here, which UpdateMassProperties then reads.
void BodyProxy::MoveChild(ColliderProxy& child, Vec3 localPosition, Quat localRotation) {
  for (int i = 0; i < compound_->getNumChildShapes(); ++i) {
    if (compound_->getChildShape(i) != child.shape.get()) continue;
    compound_->updateChildTransform(i, ToBullet(localPosition - centerOfMass_, localRotation));
    UpdateMassProperties();
    body_->activate(true);
    return;
  }
}

void BodyProxy::RemoveChild(ColliderProxy& child) {
  compound_->removeChildShape(child.shape.get());
  UpdateMassProperties();
  body_->activate(true);
}

Vec3 BodyProxy::velocity() const {
  return FromBullet(body_->getLinearVelocity());
}

void BodyProxy::SetVelocity(Vec3 velocity) {
  if (!IsFinite(velocity)) return;
  body_->setLinearVelocity(ToBullet(velocity) * body_->getLinearFactor());
  body_->activate(true);
}

Vec3 BodyProxy::angularVelocity() const {
  return FromBullet(body_->getAngularVelocity());
}

void BodyProxy::SetAngularVelocity(Vec3 velocity) {
  if (!IsFinite(velocity)) return;
  body_->setAngularVelocity(ToBullet(velocity) * body_->getAngularFactor());
  body_->activate(true);
}

bool BodyProxy::IsSleeping() const {
  // A body that is only waiting to be put to sleep still counts as awake.
  return body_->getActivationState() == ISLAND_SLEEPING;
}

// Gives the push and whether it acts at once. For 2 kg, an Acceleration of 3 becomes 6 N and a
// VelocityChange of 3 becomes 6 N·s. Callers turn kinematic bodies away first, as their inverse
// mass is 0.
std::pair<btVector3, bool> BodyProxy::Push(Vec3 force, ForceMode mode) const {
  const btVector3 f = ToBullet(force);
  const float mass = 1.0f / body_->getInvMass();
  switch (mode) {
    case ForceMode::Force:
      return {f, false};
    case ForceMode::Acceleration:
      return {f * mass, false};
    case ForceMode::Impulse:
      return {f, true};
    case ForceMode::VelocityChange:
      return {f * mass, true};
  }
  return {btVector3(0, 0, 0), false};
}

void BodyProxy::AddForce(Vec3 force, ForceMode mode) {
  if (kinematic_ || !IsFinite(force)) return;
  const auto [push, atOnce] = Push(force, mode);
  if (atOnce) {
    body_->applyCentralImpulse(push);
  } else {
    body_->applyCentralForce(push);
  }
  body_->activate(true);
}

void BodyProxy::AddForceAtPosition(Vec3 force, Vec3 worldPoint, ForceMode mode) {
  if (kinematic_ || !IsFinite(force) || !IsFinite(worldPoint)) return;
  const auto [push, atOnce] = Push(force, mode);
  // Measured from the centre of mass, which is Bullet's origin for the body; a push straight
  // through it causes no turn.
  const btVector3 arm = ToBullet(worldPoint) - body_->getCenterOfMassPosition();
  if (atOnce) {
    body_->applyImpulse(push, arm);
  } else {
    body_->applyForce(push, arm);
  }
  body_->activate(true);
}

}  // namespace engine
