/*
 * Steps one Bullet world and answers ray, sweep, overlap and penetration queries on it, turning
 * Bullet's objects and child shapes into ColliderProxy pointers. A step first advances the
 * dispatcher's counter, then detects collisions with or without the full simulation. The contact
 * manifolds this leaves in the dispatcher are what trigger collection reads, so it belongs after
 * the step. Queries hand Bullet a short-lived callback, which applies the filter before the costly
 * shape test and drops colliders being destroyed when results arrive. Bounds are refreshed here
 * only for awake rigidbodies; whatever else moves needs UpdateAabb before pairs and queries see it
 * in its new place.
 */
#include "engine/physics/bullet/BulletScene.h"

#include <algorithm>

#include <BulletCollision/CollisionDispatch/btSphereBoxCollisionAlgorithm.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <LinearMath/btAabbUtil2.h>

#include "engine/physics/Collider.h"
#include "engine/physics/CollisionGroups.h"
#include "engine/physics/bullet/BulletMath.h"
#include "engine/physics/bullet/ColliderProxy.h"
#include "engine/physics/bullet/FixtureBroadphase.h"
#include "engine/physics/bullet/TriggerBallPair.h"

namespace engine {
namespace {

// Bullet stores the collision object in its broadphase proxy's client pointer when the object
// joins a world, which is what makes this cast valid.
const btCollisionObject& ObjectOf(const btBroadphaseProxy& proxy) {
  return *static_cast<const btCollisionObject*>(proxy.m_clientObject);
}

// A null ignoredMover has to be tested first: MoverOf can return null as well, and comparing null
// with null would reject objects that have no mover.
bool Accepts(const QueryFilter& filter, const btCollisionObject& object) {
  if (!filter.includeTriggers && IsTriggerObject(object)) return false;
  return filter.ignoredMover == nullptr || MoverOf(object) != filter.ignoredMover;
}

// A collider the query may name: not on its way out.
ColliderProxy* Usable(ColliderProxy* proxy) {
  return proxy && !proxy->collider.destroying() ? proxy : nullptr;
}

// For a compound, Bullet reports the child's index in m_triangleIndex. Without shape info the
// result is -1, the value HitBox also passes for an object that is a single shape.
int ChildIndex(const btCollisionWorld::LocalShapeInfo* info) {
  return info ? info->m_triangleIndex : -1;
}

// Finds the nearest hit by two routes: plain boxes are solved in needsCollision, other shapes by
// Bullet through addSingleResult. Both read and lower m_closestHitFraction, so the order in which
// objects come up does not matter.
class RayCallback : public btCollisionWorld::ClosestRayResultCallback {
 public:
  RayCallback(const btVector3& from, const btVector3& to, const QueryFilter& filter)
      : ClosestRayResultCallback(from, to), filter_(filter) {
    // Selects Bullet's GJK cast for convex shapes in place of its default sub-simplex cast.
    m_flags |= btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
  }

  bool needsCollision(btBroadphaseProxy* proxy) const override {
    const btCollisionObject& object = ObjectOf(*proxy);
    if (!Accepts(filter_, object)) return false;
    // This looks at the object's own shape, so a box that is a child of a compound still goes
    // through Bullet's cast.
    const btCollisionShape& shape = *object.getCollisionShape();
    if (shape.getShapeType() != BOX_SHAPE_PROXYTYPE) return true;
    // Bullet casts rays at convex shapes by iteration, whose error grows with the shape: on a
    // street's ground it is centimetres, and a wheel riding on it bumps. A box is hit exactly.
    const_cast<RayCallback*>(this)->HitBox(object, static_cast<const btBoxShape&>(shape));
    // The box has already been dealt with, hit or not; returning true would have Bullet cast at it
    // a second time.
    return false;
  }
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool inWorld) override {
    ColliderProxy* proxy =
        Usable(ProxyOf(*result.m_collisionObject, ChildIndex(result.m_localShapeInfo)));
    // Returning the unchanged fraction discards this hit and lets the ray go on to whatever lies
    // behind. Bullet reports only hits at least as near as the current closest, so the lines below
    // can overwrite `hit` without comparing.
    if (!proxy) return m_closestHitFraction;
    hit = proxy;
    return ClosestRayResultCallback::addSingleResult(result, inWorld);
  }

  ColliderProxy* hit = nullptr;

 private:
  // Solves the ray in the box's own space, where the box is axis-aligned, then writes the same
  // result fields that Bullet's base class would fill.
  void HitBox(const btCollisionObject& object, const btBoxShape& box) {
    const btTransform& pose = object.getWorldTransform();
    const btTransform toBox = pose.inverse();
    const btVector3 from = toBox(m_rayFromWorld);
    const btVector3 half = box.getHalfExtentsWithMargin();
    if (btOutcode(from, half) == 0) return;  // a ray starting inside does not hit it
    // btRayAabb takes the fraction as its far limit and returns the entry point in it. For a box
    // of half extent 1 at the origin and a ray from x = -5 to 5, entry is at 4/10 = 0.4; if
    // something was already hit at 0.3, the call fails and the nearer hit stands.
    btScalar fraction = m_closestHitFraction;
    btVector3 normal;
    if (!btRayAabb(from, toBox(m_rayToWorld), -half, half, fraction, normal)) return;
    ColliderProxy* proxy = Usable(ProxyOf(object, -1));
    if (!proxy) return;
    hit = proxy;
    m_closestHitFraction = fraction;
    // hasHit() tests this pointer, so without it CastRay would report a miss.
    m_collisionObject = &object;
    m_hitNormalWorld = pose.getBasis() * -normal;  // btRayAabb's points into the box
    m_hitPointWorld.setInterpolate3(m_rayFromWorld, m_rayToWorld, fraction);
  }

  QueryFilter filter_;
};

class SweepCallback : public btCollisionWorld::ClosestConvexResultCallback {
 public:
  SweepCallback(const btVector3& from, const btVector3& to, const QueryFilter& filter)
      : ClosestConvexResultCallback(from, to), filter_(filter), motion_(to - from) {}

  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return Accepts(filter_, ObjectOf(*proxy));
  }
  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool inWorld) override {
    // Bullet gives the normal in world space or in the hit object's space; it must be in world
    // space to be compared with motion_.
    const btVector3 normal = inWorld ? result.m_hitNormalLocal
                                     : result.m_hitCollisionObject->getWorldTransform().getBasis() *
                                           result.m_hitNormalLocal;
    // A normal at a right angle to the motion, or pointing along it, is no obstacle. Sliding by
    // (1, 0, 0) over a floor with normal (0, 1, 0) gives 0 and passes; moving by (1, -0.1, 0)
    // gives -0.1 and hits. A sweep of zero length gives 0 against any surface, so it finds
    // nothing.
    if (normal.dot(motion_) >= 0.0f) return m_closestHitFraction;
    ColliderProxy* proxy =
        Usable(ProxyOf(*result.m_hitCollisionObject, ChildIndex(result.m_localShapeInfo)));
    if (!proxy) return m_closestHitFraction;
    hit = proxy;
    return ClosestConvexResultCallback::addSingleResult(result, inWorld);
  }

  ColliderProxy* hit = nullptr;

 private:
  QueryFilter filter_;
  btVector3 motion_;
};

// Calls visit(proxy, pushDirection, distance) for every contact of the query object.
template <class Visit>
class ContactCallback : public btCollisionWorld::ContactResultCallback {
 public:
  ContactCallback(const btCollisionObject& query, const QueryFilter& filter, Visit visit)
      : query_(query), filter_(filter), visit_(visit) {}

  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return Accepts(filter_, ObjectOf(*proxy));
  }
  btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int,
                           const btCollisionObjectWrapper* b, int, int) override {
    // The query object can be on either side of the pair. Bullet's normal points from B towards A,
    // so it is negated when the query is B; the visitor then receives the direction that moves the
    // query out.
    const bool queryIsA = a->getCollisionObject() == &query_;
    // A compound's children arrive as the wrapper of the child shape.
    ColliderProxy* proxy = Usable(ProxyOf(*(queryIsA ? b : a)->getCollisionShape()));
    if (proxy) {
      const btVector3 push = queryIsA ? point.m_normalWorldOnB : -point.m_normalWorldOnB;
      visit_(*proxy, FromBullet(push), point.getDistance());
    }
    return 0.0f;
  }

 private:
  const btCollisionObject& query_;
  QueryFilter filter_;
  Visit visit_;
};

// The query object lives on the stack and is never added to the world. It borrows the shape, and
// the visitor runs before this function returns.
template <class Visit>
void ForEachContact(btCollisionWorld& world, btCollisionShape& shape, Vec3 position, Quat rotation,
                    const QueryFilter& filter, Visit visit) {
  btCollisionObject query;
  query.setCollisionShape(&shape);
  query.setWorldTransform(ToBullet(position, rotation));
  ContactCallback<Visit> callback(query, filter, visit);
  world.contactTest(&query, callback);
}

}  // namespace

// Keeps apart what moves together: a rigidbody's trigger never meets the rigidbody itself.
class BulletScene::PairFilter : public btOverlapFilterCallback {
 public:
  // Installing a filter callback replaces Bullet's own group and mask test, so that test is
  // repeated here, and both sides must accept each other. Two objects without a mover may still
  // pair up.
  bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override {
    if ((a->m_collisionFilterGroup & b->m_collisionFilterMask) == 0 ||
        (b->m_collisionFilterGroup & a->m_collisionFilterMask) == 0) {
      return false;
    }
    const void* mover = MoverOf(ObjectOf(*a));
    return mover == nullptr || mover != MoverOf(ObjectOf(*b));
  }
};

// Looks again at a pair of colliders only when one side moved or changed since the pair was
// last looked at: a player standing still in five zones, their sensor against a shelf, costs
// no narrowphase a step. Rigidbodies are always looked at, as the simulation moves them.
class BulletScene::Dispatcher : public btCollisionDispatcher {
 public:
  explicit Dispatcher(btCollisionConfiguration* configuration)
      : btCollisionDispatcher(configuration) {
    setNearCallback(&Dispatcher::NearCallback);
  }

  void BeginStep() { ++step_; }

 private:
  // Leaving early keeps the pair's earlier manifold and its contacts, so a trigger overlap between
  // two resting colliders is still collected after the step.
  static void NearCallback(btBroadphasePair& pair, btCollisionDispatcher& base,
                           const btDispatcherInfo& info) {
    auto& self = static_cast<Dispatcher&>(base);
    // Without an algorithm the pair is new and has no contacts yet.
    if (pair.m_algorithm && self.Still(ObjectOf(*pair.m_pProxy0)) &&
        self.Still(ObjectOf(*pair.m_pProxy1))) {
      return;
    }
    defaultNearCallback(pair, base, info);
  }

  // The answer is worked out once per step and kept, because a collider may be in several pairs.
  // If the revision went from 7 to 8, the first pair stores 8 and marks the collider moved;
  // comparing again for the second pair would find 8 equal to 8 and wrongly call it still.
  bool Still(const btCollisionObject& object) {
    // This check must precede the cast below: only objects with this index are taken to carry a
    // ColliderProxy in their user pointer.
    if (object.getUserIndex() != kColliderObject) return false;
    ColliderProxy::Seen& seen = static_cast<ColliderProxy*>(object.getUserPointer())->seen;
    if (seen.step != step_) {
      const int revision = object.getUpdateRevisionInternal();
      seen.moved = revision != seen.revision;
      seen.revision = revision;
      seen.step = step_;
    }
    return !seen.moved;
  }

  std::uint64_t step_ = 0;
};

// Bullet refreshes the bounds of every awake object at each step, zones included. Colliders
// are given theirs when they are placed or moved (UpdateAabb), so only what the simulation
// itself moves needs it: the rigidbodies.
class BulletScene::World : public btDiscreteDynamicsWorld {
 public:
  using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

  void updateAabbs() override {
    for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
      btRigidBody* body = m_nonStaticRigidBodies[i];
      // Sleeping bodies are skipped, so one that is moved by hand keeps its old bounds until
      // UpdateAabb is called.
      if (body->isActive()) updateSingleAabb(body);
    }
  }
};

// Bullet receives raw pointers to these parts and owns none of them. The members' declaration
// order builds the world last and destroys it first, while what it points to still exists.
BulletScene::BulletScene()
    : pairFilter_(std::make_unique<PairFilter>()),
      sphereBox_(std::make_unique<btSphereBoxCollisionAlgorithm::CreateFunc>()),
      boxSphere_(std::make_unique<btSphereBoxCollisionAlgorithm::CreateFunc>()),
      sphereSphere_(std::make_unique<TriggerBallPair::CreateFunc>()),
      configuration_(std::make_unique<btDefaultCollisionConfiguration>()),
      dispatcher_(std::make_unique<Dispatcher>(configuration_.get())),
      broadphase_(std::make_unique<FixtureBroadphase>(collision::kFixtures)),
      solver_(std::make_unique<btSequentialImpulseConstraintSolver>()),
      world_(std::make_unique<World>(dispatcher_.get(), broadphase_.get(), solver_.get(),
                                     configuration_.get())) {
  broadphase_->getOverlappingPairCache()->setOverlapFilterCallback(pairFilter_.get());
  // The algorithm expects the sphere first; this flag tells it that the box comes first. As the
  // flag belongs to the factory, each order needs its own.
  boxSphere_->m_swapped = true;
  dispatcher_->registerCollisionCreateFunc(SPHERE_SHAPE_PROXYTYPE, BOX_SHAPE_PROXYTYPE,
                                           sphereBox_.get());
  dispatcher_->registerCollisionCreateFunc(BOX_SHAPE_PROXYTYPE, SPHERE_SHAPE_PROXYTYPE,
                                           boxSphere_.get());
  dispatcher_->registerCollisionCreateFunc(SPHERE_SHAPE_PROXYTYPE, SPHERE_SHAPE_PROXYTYPE,
                                           sphereSphere_.get());
  world_->setGravity(btVector3(0, 0, 0));  // each body carries its own
}

// Defined here because the nested classes are incomplete in the header. Bullet's world touches the
// objects still in it while it is destroyed, so they must be removed beforehand or outlive the
// scene.
BulletScene::~BulletScene() = default;

void BulletScene::AddObject(btCollisionObject& object, int group, int mask) {
  world_->addCollisionObject(&object, group, mask);
}

void BulletScene::RemoveObject(btCollisionObject& object) {
  world_->removeCollisionObject(&object);
}

// Going through addRigidBody puts a non-static body in the list that Step and updateAabbs walk.
// Bullet also gives a joining body the world's gravity, zero here, unless the body is flagged to
// keep its own.
void BulletScene::AddBody(btRigidBody& body, int group) {
  world_->addRigidBody(&body, group, collision::MaskOf(group));
}

void BulletScene::RemoveBody(btRigidBody& body) {
  world_->removeRigidBody(&body);
}

void BulletScene::AddAction(btActionInterface& action) {
  world_->addAction(&action);
}

void BulletScene::RemoveAction(btActionInterface& action) {
  world_->removeAction(&action);
}

void BulletScene::UpdateAabb(btCollisionObject& object) {
  world_->updateSingleAabb(&object);
}

void BulletScene::Step(float dt) {
  // Must come before detection, or Still would reuse the answers of the previous step.
  dispatcher_->BeginStep();
  // With no body awake to move (fixtures, zones and walkers only, or parked vehicles asleep)
  // the step is the collision detection the triggers need: islands, solver and integration
  // would each still go through every object.
  const auto& bodies = world_->getNonStaticRigidBodies();
  bool awake = false;
  for (int i = 0; i < bodies.size() && !awake; ++i) awake = bodies[i]->isActive();
  if (!awake) {
    // Actions added with AddAction are not run on this path.
    world_->performDiscreteCollisionDetection();
    return;
  }
  // Zero substeps makes Bullet advance by exactly dt in one go. With its default fixed step of
  // 1/60, a dt of 0.02 would simulate about 0.0167 and carry the rest over.
  world_->stepSimulation(dt, 0);
}

// Appends to `out` without clearing it.
void BulletScene::CollectTriggerOverlaps(
    std::vector<std::pair<ColliderProxy*, ColliderProxy*>>& out) const {
  const int manifolds = dispatcher_->getNumManifolds();
  for (int i = 0; i < manifolds; ++i) {
    const btPersistentManifold& manifold = *dispatcher_->getManifoldByIndexInternal(i);
    const btCollisionObject& a = *manifold.getBody0();
    const btCollisionObject& b = *manifold.getBody1();
    if (!IsTriggerObject(a) && !IsTriggerObject(b)) continue;
    // A compound's manifold holds the contacts of one of its children.
    for (int j = 0; j < manifold.getNumContacts(); ++j) {
      const btManifoldPoint& point = manifold.getContactPoint(j);
      // Bullet keeps contact points for shapes that are slightly apart, with a positive distance.
      // Zero counts as touching.
      if (point.getDistance() > 0.0f) continue;
      ColliderProxy* first = ProxyOf(a, point.m_index0);
      ColliderProxy* second = ProxyOf(b, point.m_index1);
      if (first && second) out.emplace_back(first, second);
      // One touching point settles the manifold, since its other points belong to the same two
      // colliders.
      break;
    }
  }
}

std::optional<BulletScene::Hit> BulletScene::CastRay(Vec3 from, Vec3 to,
                                                     const QueryFilter& filter) const {
  RayCallback callback(ToBullet(from), ToBullet(to), filter);
  world_->rayTest(ToBullet(from), ToBullet(to), callback);
  if (!callback.hasHit() || !callback.hit) return std::nullopt;
  return Hit{callback.hit, FromBullet(callback.m_hitPointWorld),
             FromBullet(callback.m_hitNormalWorld.normalized()), callback.m_closestHitFraction};
}

// The hit point lies on the surface, not at the shape's centre. A sphere of radius 0.5 going from
// y = 2 to y = 0 above a floor at y = 0 stops at fraction 0.75, with its centre at 0.5 and the
// point at about 0.
std::optional<BulletScene::Hit> BulletScene::Sweep(const btConvexShape& shape, Vec3 from, Vec3 to,
                                                   const QueryFilter& filter) const {
  SweepCallback callback(ToBullet(from), ToBullet(to), filter);
  const btQuaternion upright = btQuaternion::getIdentity();
  world_->convexSweepTest(&shape, btTransform(upright, ToBullet(from)),
                          btTransform(upright, ToBullet(to)), callback);
  if (!callback.hasHit() || !callback.hit) return std::nullopt;
  return Hit{callback.hit, FromBullet(callback.m_hitPointWorld),
             FromBullet(callback.m_hitNormalWorld.normalized()), callback.m_closestHitFraction};
}

void BulletScene::Overlap(btCollisionShape& shape, Vec3 position, Quat rotation,
                          const QueryFilter& filter, std::vector<ColliderProxy*>& out) {
  ForEachContact(*world_, shape, position, rotation, filter,
                 [&out](ColliderProxy& proxy, Vec3, float distance) {
                   if (distance > 0.0f) return;
                   // A collider can yield several contacts, so it is looked up before being added.
                   // Entries the caller left in `out` count as already found.
                   if (std::find(out.begin(), out.end(), &proxy) == out.end()) {
                     out.push_back(&proxy);
                   }
                 });
}

std::optional<BulletScene::Penetration> BulletScene::DeepestPenetration(btCollisionShape& shape,
                                                                        Vec3 position,
                                                                        const QueryFilter& filter) {
  std::optional<Penetration> deepest;
  ForEachContact(*world_, shape, position, Quat(1.0f, 0.0f, 0.0f, 0.0f), filter,
                 [&deepest](ColliderProxy&, Vec3 push, float distance) {
                   // Distances are negative inside, so of -0.02 and -0.10 the second wins with
                   // depth 0.10. Mere touching at 0 is left out, unlike in Overlap, and with no
                   // real overlap the result stays empty. Triggers take part if the filter
                   // includes them.
                   if (distance >= 0.0f || (deepest && -distance <= deepest->depth)) return;
                   deepest = Penetration{push, -distance};
                 });
  return deepest;
}

}  // namespace engine
