/*
 * Ties one collider to its Bullet shape and collision object. The constructor starts watching the
 * transform, and a pose change does no more than put the proxy in a queue for a later Drain. Build
 * stores the role, from which the group, the mask and the object's flags follow, so group and mask
 * describe the collider only once it is built. The user pointers and user index set there are what
 * ProxyOf and MoverOf read to get from a Bullet object back to its collider.
 */
#include "engine/physics/bullet/ColliderProxy.h"

#include "engine/physics/Collider.h"
#include "engine/physics/CollisionGroups.h"
#include "engine/physics/bullet/BulletMath.h"
#include "engine/physics/bullet/BulletShapes.h"

namespace engine {

void ProxyQueue::Add(ColliderProxy& proxy) {
  // slot_ picks the proxy field that holds this queue's position, so a proxy can wait in several
  // queues but stands at most once in each.
  if (proxy.*slot_ != kOut) return;
  proxy.*slot_ = items_.size();
  items_.push_back(&proxy);
}

void ProxyQueue::Remove(ColliderProxy& proxy) {
  if (proxy.*slot_ == kOut) return;
  // The entry is nulled rather than erased, so the positions held by other proxies stay right;
  // Drain skips nulls.
  items_[proxy.*slot_] = nullptr;
  proxy.*slot_ = kOut;
}

ColliderProxy::ColliderProxy(Collider& c, bool character, ProxyQueue& moved)
    : collider(c), id(c.instanceId()), isCharacter(character), moved_(moved) {
  collider.transform().Watch(*this);
}

ColliderProxy::~ColliderProxy() {
  collider.transform().Unwatch(*this);
}

void ColliderProxy::TransformMoved() {
  moved_.Add(*this);
}

int ColliderProxy::group() const {
  switch (role) {
    case ColliderRole::StaticSolid:
      return collision::kStaticSolid;
    case ColliderRole::StaticTrigger:
      return collision::kStaticTrigger;
    case ColliderRole::MovingTrigger:
      return collision::kMovingTrigger;
    case ColliderRole::MovingSolid:
    case ColliderRole::Character:
    case ColliderRole::CompoundChild:
      break;
  }
  return collision::kKinematic;
}

int ColliderProxy::mask() const {
  const int meets = collision::MaskOf(group());
  // Solids ignore both filters below; if a trigger has both set, triggersOnly wins.
  if (!isTrigger) return meets;
  if (triggersOnly) return meets & collision::kTriggers;
  return solidsOnly ? meets & ~collision::kTriggers : meets;
}

void ColliderProxy::Build(ColliderRole placedRole, Vec3 worldPosition, Quat worldRotation) {
  role = placedRole;
  shape = MakeBulletShape(scaledShape);
  shape->setUserPointer(this);
  // A compound child ends here with a shape alone, and the pose passed in goes unused.
  if (role == ColliderRole::CompoundChild) return;

  object = std::make_unique<btCollisionObject>();
  seen = {};  // a new object counts its changes from 0 again
  object->setCollisionShape(shape.get());
  object->setUserPointer(this);
  object->setUserIndex(kColliderObject);
  int flags = 0;
  switch (role) {
    case ColliderRole::StaticSolid:
      flags = btCollisionObject::CF_STATIC_OBJECT;
      break;
    case ColliderRole::StaticTrigger:
      flags = btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_NO_CONTACT_RESPONSE;
      break;
    case ColliderRole::MovingTrigger:
      flags = btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_NO_CONTACT_RESPONSE;
      break;
    case ColliderRole::MovingSolid:
    case ColliderRole::Character:
    case ColliderRole::CompoundChild:
      flags = btCollisionObject::CF_KINEMATIC_OBJECT;
      break;
  }
  object->setCollisionFlags(flags);
  // Fixtures sleep so the broadphase skips them; everything that reports or moves stays
  // awake, so its pairs are refreshed every step.
  object->forceActivationState(role == ColliderRole::StaticSolid ? ISLAND_SLEEPING
                                                                 : DISABLE_DEACTIVATION);
  SetObjectPose(worldPosition, worldRotation);
}

void ColliderProxy::Clear() {
  // The object holds a plain pointer to the shape, so it goes first.
  object.reset();
  shape.reset();
}

void ColliderProxy::SetObjectPose(Vec3 worldPosition, Quat worldRotation) {
  const btTransform pose = ToBullet(worldPosition, worldRotation);
  object->setWorldTransform(pose);
  // Bullet holds a second pose for interpolation, which setWorldTransform leaves as it was, so
  // both are set.
  object->setInterpolationWorldTransform(pose);
}

const void* MoverOf(const btCollisionObject& object) {
  if (object.getUserIndex() == kBodyObject) return object.getUserPointer();
  return static_cast<const ColliderProxy*>(object.getUserPointer())->mover;
}

}  // namespace engine
