#pragma once

#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "engine/core/Math.h"

namespace engine {

class ColliderProxy;
class FixtureBroadphase;

// Which colliders a query may return.
struct QueryFilter {
  bool includeTriggers = false;
  const void* ignoredMover = nullptr;  // skip what moves with this body or character
};

// The Bullet world of one scene and the queries on it, in engine terms: results name the
// colliders (ColliderProxy) rather than Bullet objects.
class BulletScene {
 public:
  BulletScene();
  ~BulletScene();
  BulletScene(const BulletScene&) = delete;
  BulletScene& operator=(const BulletScene&) = delete;

  void AddObject(btCollisionObject& object, int group, int mask);
  void RemoveObject(btCollisionObject& object);
  void AddBody(btRigidBody& body, int group);
  void RemoveBody(btRigidBody& body);
  // Run at every step, after the bodies have moved (a raycast vehicle).
  void AddAction(btActionInterface& action);
  void RemoveAction(btActionInterface& action);
  // After moving an object that does not update itself (a sleeping one).
  void UpdateAabb(btCollisionObject& object);

  void Step(float dt);
  // Pairs that overlap at the last step where at least one side is a trigger.
  void CollectTriggerOverlaps(std::vector<std::pair<ColliderProxy*, ColliderProxy*>>& out) const;

  struct Hit {
    ColliderProxy* proxy = nullptr;
    Vec3 point{0.0f};
    Vec3 normal{0.0f};  // away from the surface hit
    float fraction = 0.0f;
  };
  std::optional<Hit> CastRay(Vec3 from, Vec3 to, const QueryFilter& filter) const;
  // The first surface a convex shape moving from `from` to `to` (no rotation) runs into;
  // surfaces it moves away from or along are passed through.
  std::optional<Hit> Sweep(const btConvexShape& shape, Vec3 from, Vec3 to,
                           const QueryFilter& filter) const;
  // Colliders the shape at this pose touches or overlaps, each once, in no set order.
  void Overlap(btCollisionShape& shape, Vec3 position, Quat rotation, const QueryFilter& filter,
               std::vector<ColliderProxy*>& out);
  struct Penetration {
    Vec3 direction{0.0f};  // to push the shape out along
    float depth = 0.0f;
  };
  // The deepest overlap of the shape (no rotation) with a solid collider.
  std::optional<Penetration> DeepestPenetration(btCollisionShape& shape, Vec3 position,
                                                const QueryFilter& filter);

 private:
  class PairFilter;
  class Dispatcher;
  class World;

  std::unique_ptr<PairFilter> pairFilter_;
  // Ball against box, both ways round: the general convex test (GJK, then EPA for a ball inside
  // a box) costs ten times as much, and every walker's ball sits in a few trigger boxes.
  std::unique_ptr<btCollisionAlgorithmCreateFunc> sphereBox_;
  std::unique_ptr<btCollisionAlgorithmCreateFunc> boxSphere_;
  std::unique_ptr<btCollisionAlgorithmCreateFunc> sphereSphere_;  // TriggerBallPair
  std::unique_ptr<btDefaultCollisionConfiguration> configuration_;
  std::unique_ptr<Dispatcher> dispatcher_;
  std::unique_ptr<FixtureBroadphase> broadphase_;
  std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
  std::unique_ptr<World> world_;
};

}  // namespace engine
