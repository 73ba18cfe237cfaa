#pragma once

#include <cstdint>

#include <BulletCollision/BroadphaseCollision/btBroadphaseInterface.h>
#include <BulletCollision/BroadphaseCollision/btDbvt.h>
#include <BulletCollision/BroadphaseCollision/btOverlappingPairCache.h>

#include "engine/physics/bullet/FixtureTree.h"

namespace engine {

// Bullet's broadphase for a world where fixtures (proxies of the collision groups in
// `fixtureGroups`, which must never meet each other) are many and everything else is few.
// Fixtures live in a FixtureTree that is searched only for what moves, so placing a fixture
// costs the same however many stand at that spot; a general broadphase visits each of them
// for every fixture added, which made a store full of stacked shelves load in quadratic time.
// The rest live in a dynamic tree (btDbvt) and find their pairs as btDbvtBroadphase does:
// when their box leaves the one last searched for.
class FixtureBroadphase : public btBroadphaseInterface {
 public:
  explicit FixtureBroadphase(int fixtureGroups);
  ~FixtureBroadphase() override;
  FixtureBroadphase(const FixtureBroadphase&) = delete;
  FixtureBroadphase& operator=(const FixtureBroadphase&) = delete;

  btBroadphaseProxy* createProxy(const btVector3& aabbMin, const btVector3& aabbMax, int shapeType,
                                 void* userPtr, int collisionFilterGroup, int collisionFilterMask,
                                 btDispatcher* dispatcher) override;
  void destroyProxy(btBroadphaseProxy* proxy, btDispatcher* dispatcher) override;
  void setAabb(btBroadphaseProxy* proxy, const btVector3& aabbMin, const btVector3& aabbMax,
               btDispatcher* dispatcher) override;
  void getAabb(btBroadphaseProxy* proxy, btVector3& aabbMin, btVector3& aabbMax) const override;
  void rayTest(const btVector3& rayFrom, const btVector3& rayTo,
               btBroadphaseRayCallback& rayCallback, const btVector3& aabbMin,
               const btVector3& aabbMax) override;
  void aabbTest(const btVector3& aabbMin, const btVector3& aabbMax,
                btBroadphaseAabbCallback& callback) override;
  void calculateOverlappingPairs(btDispatcher* dispatcher) override;
  btOverlappingPairCache* getOverlappingPairCache() override { return &pairs_; }
  const btOverlappingPairCache* getOverlappingPairCache() const override { return &pairs_; }
  void getBroadphaseAabb(btVector3& aabbMin, btVector3& aabbMax) const override;
  void printStats() override {}

  // A moving box is kept this much larger than it is, so that something walking looks for new
  // pairs every few steps rather than at every one; the narrowphase still decides real contact.
  static constexpr btScalar kMovingMargin = 0.2f;

  std::size_t fixtureCount() const { return fixtures_.size(); }

 private:
  struct Proxy;
  // Finds a proxy's pairs by searching its box rather than going through every pair, so that
  // removing N zones the player stands in costs O(N), not O(N^2).
  class PairCache : public btHashedOverlappingPairCache {
   public:
    explicit PairCache(FixtureBroadphase& owner) : owner_(owner) {}
    void cleanProxyFromPairs(btBroadphaseProxy* proxy, btDispatcher* dispatcher) override;
    void removeOverlappingPairsContainingProxy(btBroadphaseProxy* proxy,
                                               btDispatcher* dispatcher) override;

   private:
    FixtureBroadphase& owner_;
  };

  bool IsFixture(int group) const { return (group & ~fixtureGroups_) == 0; }
  // Calls visit(other) for every proxy whose box touches this one's and that it may pair with.
  template <class Visit>
  void ForEachTouching(Proxy& proxy, const Visit& visit);
  void AddPairsOf(Proxy& proxy);
  // After this, every pair's boxes touch.
  void DropApartPairs(btDispatcher* dispatcher);

  const int fixtureGroups_;
  FixtureTree fixtures_;
  btDbvt moving_;
  PairCache pairs_{*this};
  btAlignedObjectArray<const btDbvtNode*> rayStack_;
  int lastId_ = 0;
  bool boxesChanged_ = false;  // since the last look for pairs that no longer touch
  std::uint64_t sweep_ = 1;    // counts those looks
};

}  // namespace engine
