/*
 * Reports whether two balls overlap through a manifold holding at most one contact point.
 * CreateFunc chooses this algorithm when either object is a trigger and otherwise passes the pair
 * to Bullet's own. The manifold is taken from the dispatcher on construction and released on
 * destruction, so it lasts as long as the algorithm.
 */
#include "engine/physics/bullet/TriggerBallPair.h"

#include "engine/physics/bullet/ColliderProxy.h"

namespace engine {

TriggerBallPair::TriggerBallPair(const btCollisionAlgorithmConstructionInfo& info,
                                 const btCollisionObjectWrapper* a,
                                 const btCollisionObjectWrapper* b)
    : btActivatingCollisionAlgorithm(info, a, b),
      manifold_(m_dispatcher->getNewManifold(a->getCollisionObject(), b->getCollisionObject())) {}

TriggerBallPair::~TriggerBallPair() {
  m_dispatcher->releaseManifold(manifold_);
}

void TriggerBallPair::processCollision(const btCollisionObjectWrapper* a,
                                       const btCollisionObjectWrapper* b, const btDispatcherInfo&,
                                       btManifoldResult* result) {
  // The casts are unchecked, so this may be registered for sphere pairs only.
  const auto* ballA = static_cast<const btSphereShape*>(a->getCollisionShape());
  const auto* ballB = static_cast<const btSphereShape*>(b->getCollisionShape());
  const btVector3 apart = a->getWorldTransform().getOrigin() - b->getWorldTransform().getOrigin();
  const btScalar length = apart.length();
  const btScalar distance = length - (ballA->getRadius() + ballB->getRadius());
  // Radii 1 and 0.5 with centres 1.2 apart give -0.3, an overlap; at 1.5 apart the distance is 0
  // and still counts.
  if (distance > 0.0f) {
    manifold_->clearManifold();
    return;
  }
  if (manifold_->getNumContacts() == 1) {
    // Only the depth is renewed; position and normal stay as they were at first touch.
    manifold_->getContactPoint(0).m_distance1 = distance;
    return;
  }
  // The normal points from b to a. Centres that coincide give no direction and would divide by
  // zero, so the x axis is used.
  const btVector3 normalOnB = length > SIMD_EPSILON ? apart / length : btVector3(1.0f, 0.0f, 0.0f);
  const btVector3 pointOnB = b->getWorldTransform().getOrigin() + ballB->getRadius() * normalOnB;
  result->setPersistentManifold(manifold_);
  result->addContactPoint(normalOnB, pointOnB, distance);
}

btCollisionAlgorithm* TriggerBallPair::CreateFunc::CreateCollisionAlgorithm(
    btCollisionAlgorithmConstructionInfo& info, const btCollisionObjectWrapper* a,
    const btCollisionObjectWrapper* b) {
  if (!IsTriggerObject(*a->getCollisionObject()) && !IsTriggerObject(*b->getCollisionObject())) {
    return solid.CreateCollisionAlgorithm(info, a, b);
  }
  // The memory belongs to the dispatcher, hence the placement new; it must go back there and not
  // through delete.
  void* memory = info.m_dispatcher1->allocateCollisionAlgorithm(sizeof(TriggerBallPair));
  return new (memory) TriggerBallPair(info, a, b);
}

}  // namespace engine
