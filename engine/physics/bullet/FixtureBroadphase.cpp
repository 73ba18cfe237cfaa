/*
 * Finds pairs of touching boxes, with moving proxies in Bullet's dynamic tree and fixtures in a
 * FixtureTree. Creating a proxy or moving its box out of the kept one searches at once for new
 * pairs, while pairs that came apart stay cached until DropApartPairs runs, either in
 * calculateOverlappingPairs or just before one proxy's pairs are cleaned or removed. Box changes
 * are stamped with sweep_, so that look tests only pairs with a changed box. Removal also searches
 * by box, so a proxy must stay in its tree until its pairs are gone.
 */
#include "engine/physics/bullet/FixtureBroadphase.h"

#include <LinearMath/btAabbUtil2.h>

namespace engine {

// Exactly one of leaf and fixture is set once createProxy is done, and a null leaf is the test for
// a fixture. Every btBroadphaseProxy handed back to this class is cast to this type, so it must
// come from createProxy.
struct FixtureBroadphase::Proxy : btBroadphaseProxy {
  using btBroadphaseProxy::btBroadphaseProxy;

  btDbvtNode* leaf = nullptr;  // in `moving_`, for all but fixtures
  int fixture = -1;            // in `fixtures_`, for fixtures
  // The look for apart pairs its box last changed before (FixtureBroadphase::sweep_): a pair
  // of boxes that stayed as they were since the last look still touches.
  std::uint64_t changedBefore = 0;

  // The box pairs are made and kept by: a moving proxy's may have grown past its own box.
  btDbvtVolume volume() const {
    return leaf ? leaf->volume : btDbvtVolume::FromMM(m_aabbMin, m_aabbMax);
  }
};

namespace {

// Hands each leaf found in a btDbvt search to `visit`.
template <class Visit>
struct LeafVisitor : btDbvt::ICollide {
  explicit LeafVisitor(const Visit& v) : visit(v) {}
  void Process(const btDbvtNode* leaf) override {
    visit(static_cast<btBroadphaseProxy*>(leaf->data));
  }
  // Held by reference, so callers keep the callable in a named local that outlives the search.
  const Visit& visit;
};

}  // namespace

FixtureBroadphase::FixtureBroadphase(int fixtureGroups) : fixtureGroups_(fixtureGroups) {}

FixtureBroadphase::~FixtureBroadphase() = default;

btBroadphaseProxy* FixtureBroadphase::createProxy(const btVector3& aabbMin,
                                                  const btVector3& aabbMax, int, void* userPtr,
                                                  int collisionFilterGroup, int collisionFilterMask,
                                                  btDispatcher*) {
  auto* proxy = new Proxy(aabbMin, aabbMax, userPtr, collisionFilterGroup, collisionFilterMask);
  proxy->m_uniqueId = ++lastId_;  // the pair cache orders and hashes pairs by it
  if (IsFixture(collisionFilterGroup)) {
    proxy->fixture = fixtures_.Add(aabbMin, aabbMax, proxy);
  } else {
    proxy->leaf = moving_.insert(btDbvtVolume::FromMM(aabbMin, aabbMax), proxy);
  }
  // These pairs were just found touching, so changedBefore can stay 0, which never equals sweep_
  // as that starts at 1.
  AddPairsOf(*proxy);
  return proxy;
}

void FixtureBroadphase::destroyProxy(btBroadphaseProxy* base, btDispatcher* dispatcher) {
  auto* proxy = static_cast<Proxy*>(base);
  pairs_.removeOverlappingPairsContainingProxy(proxy, dispatcher);  // while its box is known
  if (proxy->leaf) {
    moving_.remove(proxy->leaf);
  } else {
    fixtures_.Remove(proxy->fixture);
  }
  delete proxy;
}

void FixtureBroadphase::setAabb(btBroadphaseProxy* base, const btVector3& aabbMin,
                                const btVector3& aabbMax, btDispatcher*) {
  auto* proxy = static_cast<Proxy*>(base);
  if (proxy->leaf) {
    proxy->m_aabbMin = aabbMin;
    proxy->m_aabbMax = aabbMax;
    btDbvtVolume volume = btDbvtVolume::FromMM(aabbMin, aabbMax);
    if (proxy->leaf->volume.Contain(volume)) return;  // its pairs are still all there
    // The margin widens the kept box on every side: a box now at 0 to 1 along an axis is kept as
    // -0.2 to 1.2, and no search follows until it reaches past either end. The exact box stored
    // above is what getAabb returns.
    moving_.update(proxy->leaf, volume, kMovingMargin);
    proxy->changedBefore = sweep_;
  } else {
    // Awake fixtures (zones) are handed their unchanged box every step.
    if (aabbMin == proxy->m_aabbMin && aabbMax == proxy->m_aabbMax) return;
    proxy->m_aabbMin = aabbMin;
    proxy->m_aabbMax = aabbMax;
    fixtures_.Move(proxy->fixture, aabbMin, aabbMax);
    proxy->changedBefore = sweep_;
  }
  boxesChanged_ = true;
  AddPairsOf(*proxy);
}

void FixtureBroadphase::getAabb(btBroadphaseProxy* proxy, btVector3& aabbMin,
                                btVector3& aabbMax) const {
  aabbMin = proxy->m_aabbMin;
  aabbMax = proxy->m_aabbMax;
}

template <class Visit>
void FixtureBroadphase::ForEachTouching(Proxy& proxy, const Visit& visit) {
  // A moving proxy is searched with the same grown box its leaf has in the tree, so a pair is
  // found from either side. Cleaning and removing pairs rely on this.
  const btDbvtVolume volume = proxy.volume();
  auto other = [&](btBroadphaseProxy* found) {
    // The proxy is in one of the trees itself, so a search can find it too.
    if (found != &proxy) visit(found);
  };
  LeafVisitor visitor(other);
  moving_.collideTV(moving_.m_root, volume, visitor);
  if (proxy.leaf == nullptr) return;  // fixtures never meet fixtures
  fixtures_.Search(
      [&](const btVector3& min, const btVector3& max) {
        return TestAabbAgainstAabb2(min, max, volume.Mins(), volume.Maxs());
      },
      [&](void* found) { other(static_cast<Proxy*>(found)); });
}

void FixtureBroadphase::AddPairsOf(Proxy& proxy) {
  // The cache applies the group and mask filter, and a pair it already holds is not added twice.
  ForEachTouching(proxy,
                  [&](btBroadphaseProxy* other) { pairs_.addOverlappingPair(&proxy, other); });
}

void FixtureBroadphase::DropApartPairs(btDispatcher* dispatcher) {
  if (!boxesChanged_) return;
  boxesChanged_ = false;
  struct ApartPairs : btOverlapCallback {
    explicit ApartPairs(std::uint64_t look) : sweep(look) {}
    // Returning true makes the cache remove the pair.
    bool processOverlap(btBroadphasePair& pair) override {
      const auto& a = *static_cast<Proxy*>(pair.m_pProxy0);
      const auto& b = *static_cast<Proxy*>(pair.m_pProxy1);
      // With sweep_ at 5, boxes changed since the last look carry 5. A pair where neither box does
      // was touching then and still is, so it stays without a test. Later changes carry 6 and wait
      // for the next look.
      if (a.changedBefore != sweep && b.changedBefore != sweep) return false;
      return !Intersect(a.volume(), b.volume());
    }
    std::uint64_t sweep;
  } apart(sweep_);
  ++sweep_;  // boxes changed from now on are for the next look
  pairs_.processAllOverlappingPairs(&apart, dispatcher);
}

void FixtureBroadphase::PairCache::cleanProxyFromPairs(btBroadphaseProxy* proxy,
                                                       btDispatcher* dispatcher) {
  // A pair whose boxes have come apart would be missed by the search below, so those are dropped
  // first. When no box has changed since the last look this returns at once, so a run of removals
  // pays for one look.
  owner_.DropApartPairs(dispatcher);
  owner_.ForEachTouching(static_cast<Proxy&>(*proxy), [&](btBroadphaseProxy* other) {
    // Touching boxes may have no pair, as the filter can have refused it.
    if (btBroadphasePair* pair = findPair(proxy, other)) cleanOverlappingPair(*pair, dispatcher);
  });
}

void FixtureBroadphase::PairCache::removeOverlappingPairsContainingProxy(btBroadphaseProxy* proxy,
                                                                         btDispatcher* dispatcher) {
  // Without this, a pair that came apart would stay cached and point to a proxy that destroyProxy
  // is about to delete.
  owner_.DropApartPairs(dispatcher);
  owner_.ForEachTouching(static_cast<Proxy&>(*proxy), [&](btBroadphaseProxy* other) {
    removeOverlappingPair(proxy, other, dispatcher);
  });
}

void FixtureBroadphase::rayTest(const btVector3& rayFrom, const btVector3& rayTo,
                                btBroadphaseRayCallback& rayCallback, const btVector3& aabbMin,
                                const btVector3& aabbMax) {
  auto process = [&rayCallback](btBroadphaseProxy* proxy) { rayCallback.process(proxy); };
  LeafVisitor visitor(process);
  // The search works in the shared rayStack_, so rays are cast one at a time.
  moving_.rayTestInternal(moving_.m_root, rayFrom, rayTo, rayCallback.m_rayDirectionInverse,
                          rayCallback.m_signs, rayCallback.m_lambda_max, aabbMin, aabbMax,
                          rayStack_, visitor);
  // The same test btDbvt makes: the ray against each box grown by the swept box.
  const btScalar lambdaMax = rayCallback.m_lambda_max;
  fixtures_.Search(
      [&](const btVector3& min, const btVector3& max) {
        // With a swept box from -0.5 to 0.5, a fixture from 2 to 3 is tested as 1.5 to 3.5, so
        // following the centre line is enough.
        const btVector3 bounds[2] = {min - aabbMax, max - aabbMin};
        // btRayAabb2 writes the entry distance here; the starting value is not read and the result
        // is not used.
        btScalar entry = 1.0f;
        return btRayAabb2(rayFrom, rayCallback.m_rayDirectionInverse, rayCallback.m_signs, bounds,
                          entry, 0.0f, lambdaMax);
      },
      [&](void* proxy) { process(static_cast<Proxy*>(proxy)); });
}

// Moving proxies are matched by their grown boxes, so the callback may be given one whose exact
// box lies just outside the area.
void FixtureBroadphase::aabbTest(const btVector3& aabbMin, const btVector3& aabbMax,
                                 btBroadphaseAabbCallback& callback) {
  auto process = [&callback](btBroadphaseProxy* proxy) { callback.process(proxy); };
  LeafVisitor visitor(process);
  moving_.collideTV(moving_.m_root, btDbvtVolume::FromMM(aabbMin, aabbMax), visitor);
  fixtures_.Search(
      [&](const btVector3& min, const btVector3& max) {
        return TestAabbAgainstAabb2(min, max, aabbMin, aabbMax);
      },
      [&](void* proxy) { process(static_cast<Proxy*>(proxy)); });
}

void FixtureBroadphase::calculateOverlappingPairs(btDispatcher* dispatcher) {
  // Reinserts one leaf per call, which keeps the tree from degrading as boxes move. New pairs were
  // already added by createProxy and setAabb, so only parted ones are left to handle.
  moving_.optimizeIncremental(1);
  DropApartPairs(dispatcher);
}

void FixtureBroadphase::getBroadphaseAabb(btVector3& aabbMin, btVector3& aabbMax) const {
  btVector3 fixturesMin, fixturesMax;
  // Both vectors are unset when this is false, so they are read only behind anyFixture. The result
  // may be larger than the exact boxes, and is a point at the origin when there are none.
  const bool anyFixture = fixtures_.Bounds(fixturesMin, fixturesMax);
  if (moving_.m_root) {
    aabbMin = moving_.m_root->volume.Mins();
    aabbMax = moving_.m_root->volume.Maxs();
    if (anyFixture) {
      aabbMin.setMin(fixturesMin);
      aabbMax.setMax(fixturesMax);
    }
  } else if (anyFixture) {
    aabbMin = fixturesMin;
    aabbMax = fixturesMax;
  } else {
    aabbMin = aabbMax = btVector3(0, 0, 0);
  }
}

}  // namespace engine
