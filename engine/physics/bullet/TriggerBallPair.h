#pragma once

#include <BulletCollision/CollisionDispatch/btSphereSphereCollisionAlgorithm.h>
#include <btBulletCollisionCommon.h>

namespace engine {

// Two balls of which one is a trigger (a walker's reach and a waypoint or a zone) only need to
// know whether they overlap: one contact point, its depth refreshed in place each step,
// instead of Bullet's contact cache that a response needs. Solid balls go to Bullet's test.
class TriggerBallPair : public btActivatingCollisionAlgorithm {
 public:
  TriggerBallPair(const btCollisionAlgorithmConstructionInfo& info,
                  const btCollisionObjectWrapper* a, const btCollisionObjectWrapper* b);
  ~TriggerBallPair() override;

  void processCollision(const btCollisionObjectWrapper* a, const btCollisionObjectWrapper* b,
                        const btDispatcherInfo& info, btManifoldResult* result) override;
  btScalar calculateTimeOfImpact(btCollisionObject*, btCollisionObject*, const btDispatcherInfo&,
                                 btManifoldResult*) override {
    return 1.0f;
  }
  void getAllContactManifolds(btManifoldArray& manifolds) override {
    manifolds.push_back(manifold_);
  }

  struct CreateFunc : public btCollisionAlgorithmCreateFunc {
    btCollisionAlgorithm* CreateCollisionAlgorithm(btCollisionAlgorithmConstructionInfo& info,
                                                   const btCollisionObjectWrapper* a,
                                                   const btCollisionObjectWrapper* b) override;
    btSphereSphereCollisionAlgorithm::CreateFunc solid;
  };

 private:
  btPersistentManifold* manifold_;
};

}  // namespace engine
