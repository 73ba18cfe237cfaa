/*
 * Drives the broadphase without a collision world and compares it with a brute-force model.
 * Create, MoveBy and Destroy apply each change both to the broadphase and to items_, then Pairs
 * reads the broadphase's pair cache and TouchingPairs works out the same answer from the boxes. A
 * touching pair must be in the cache as soon as a change is made, while a pair that has come apart
 * may stay until Step. The last tests send rays and boxes through the tree and read its overall
 * bounds.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <btBulletCollisionCommon.h>

#include "engine/physics/bullet/FixtureBroadphase.h"

namespace {

using engine::FixtureBroadphase;

// Collision filter bits, combined with | into masks, so each needs a bit of its own. The
// broadphase is built with this one and tells fixtures by it.
constexpr int kFixture = 1;
constexpr int kMover = 2;
using Pair = std::pair<int, int>;  // keys, lower first

// The proxy keeps this object's address as its client object, so an Item must stay where it is in
// memory while its proxy lives. The key is its index in items_.
struct Item {
  int key = 0;
  bool fixture = false;
  btVector3 min{0, 0, 0};
  btVector3 max{0, 0, 0};
  btBroadphaseProxy* proxy = nullptr;  // null once destroyed
};

// Boxes that only share a face count as touching. Growing one box by a margin allows for a gap of
// that size between the two.
bool Touch(const Item& a, const Item& b, btScalar grow = 0.0f) {
  const btVector3 margin(grow, grow, grow);
  return TestAabbAgainstAabb2(a.min - margin, a.max + margin, b.min, b.max);
}

// The broadphase on its own, with the proxies it should hold listed beside it. Fixtures meet
// movers; movers meet everything.
class FixtureBroadphaseTest : public ::testing::Test {
 protected:
  // Growing the vector would move the items and leave the proxies with dangling pointers. The
  // longest run creates at most 1500 items before clearing, well inside this.
  FixtureBroadphaseTest() { items_.reserve(4096); }
  // A collision world would remove what is left; the broadphase does not own its proxies.
  ~FixtureBroadphaseTest() override { DestroyAll(); }

  float Random() { return std::uniform_real_distribution<float>(0.0f, 1.0f)(random_); }
  // Only x and z spread; y stays below 1, less than a default box's height, so at spread 0 new
  // boxes all overlap.
  btVector3 RandomPoint(float spread) {
    return btVector3(spread * Random(), Random(), spread * Random());
  }

  Item& Create(bool fixture, btVector3 centre, btVector3 half = btVector3(0.5f, 0.5f, 0.5f)) {
    Item& item = items_.emplace_back();
    item.key = static_cast<int>(items_.size()) - 1;
    item.fixture = fixture;
    item.min = centre - half;
    item.max = centre + half;
    item.proxy = broadphase_.createProxy(item.min, item.max, BOX_SHAPE_PROXYTYPE, &item,
                                         fixture ? kFixture : kMover,
                                         fixture ? kMover : kFixture | kMover, &dispatcher_);
    return item;
  }
  // A mover always lands somewhere new, so its box never fits in the one it had.
  void MoveBy(Item& item, btVector3 offset) {
    item.min += offset;
    item.max += offset;
    broadphase_.setAabb(item.proxy, item.min, item.max, &dispatcher_);
  }
  // A collision world cleans the pairs' algorithms first; the proxy's pairs go either way.
  void Destroy(Item& item, bool cleanFirst = true) {
    if (cleanFirst) {
      broadphase_.getOverlappingPairCache()->cleanProxyFromPairs(item.proxy, &dispatcher_);
    }
    broadphase_.destroyProxy(item.proxy, &dispatcher_);
    item.proxy = nullptr;
  }
  // Destroyed items stay in the list with a null proxy, so the keys of the others remain valid
  // indices.
  void DestroyAll() {
    for (Item& item : items_) {
      if (item.proxy) Destroy(item);
    }
  }
  void Step() { broadphase_.calculateOverlappingPairs(&dispatcher_); }

  std::set<Pair> Pairs() {
    std::set<Pair> pairs;
    const btBroadphasePairArray& array =
        broadphase_.getOverlappingPairCache()->getOverlappingPairArray();
    for (int i = 0; i < array.size(); ++i) {
      const int a = static_cast<const Item*>(array[i].m_pProxy0->m_clientObject)->key;
      const int b = static_cast<const Item*>(array[i].m_pProxy1->m_clientObject)->key;
      // The cache may hold either proxy first; ordering the keys makes the result comparable with
      // TouchingPairs.
      pairs.insert({std::min(a, b), std::max(a, b)});
    }
    return pairs;
  }
  std::set<Pair> TouchingPairs() const {
    std::set<Pair> pairs;
    for (const Item& a : items_) {
      for (const Item& b : items_) {
        // The key order counts each pair once and keeps an item from pairing with itself; two
        // fixtures are left out as their filter masks exclude each other.
        if (a.key < b.key && a.proxy && b.proxy && !(a.fixture && b.fixture) && Touch(a, b)) {
          pairs.insert({a.key, b.key});
        }
      }
    }
    return pairs;
  }
  Item* AnyAlive() {
    std::vector<Item*> alive;
    for (Item& item : items_) {
      if (item.proxy) alive.push_back(&item);
    }
    if (alive.empty()) return nullptr;
    // The product can round up to the size itself in float; the modulo turns that into index 0.
    return alive[static_cast<std::size_t>(Random() * static_cast<float>(alive.size())) %
                 alive.size()];
  }

  // A fixed seed, so a failing sequence of operations comes back on the next run.
  std::mt19937 random_{11};
  btDefaultCollisionConfiguration configuration_;
  // Declared after the configuration it points to and before the broadphase, so it is destroyed
  // before the configuration. The fixture's destructor removes the proxies while all of these are
  // still alive.
  btCollisionDispatcher dispatcher_{&configuration_};
  FixtureBroadphase broadphase_{kFixture};
  std::vector<Item> items_;
};

TEST_F(FixtureBroadphaseTest, FixturesAtOneSpotPairOnlyWithWhatMoves) {
  for (int i = 0; i < 500; ++i) Create(true, btVector3(0, 0, 0));
  Step();
  EXPECT_TRUE(Pairs().empty());

  // Spans x = 4.5 to 5.5, clear of the fixtures, which end at 0.5.
  Item& mover = Create(false, btVector3(5, 0, 0));
  Step();
  EXPECT_TRUE(Pairs().empty());
  MoveBy(mover, btVector3(-5, 0, 0));
  EXPECT_EQ(Pairs().size(), 500u) << "found as it arrives";
  Step();
  EXPECT_EQ(Pairs(), TouchingPairs());

  MoveBy(mover, btVector3(5, 0, 0));
  Step();
  EXPECT_TRUE(Pairs().empty()) << "dropped once apart";
}

TEST_F(FixtureBroadphaseTest, PairsFollowEveryChangeWhereverThingsStand) {
  struct Case {
    const char* name;
    float spread;  // 0: everything at one spot
  };
  for (const Case c : {Case{"one spot", 0.0f}, Case{"a room", 8.0f}, Case{"a town", 80.0f}}) {
    SCOPED_TRACE(c.name);
    for (int op = 0; op < 1500; ++op) {
      // Out of 100 operations about 35 create, 40 move and 25 destroy, so the population grows by
      // roughly 150 over the 1500.
      const float dice = Random();
      Item* item = AnyAlive();
      if (dice < 0.35f || !item) {
        Create(Random() < 0.8f, RandomPoint(c.spread));
      } else if (dice < 0.75f) {
        // The offset is never negative, and the extra centimetre along x guarantees a real move
        // even at spread 0.
        MoveBy(*item, RandomPoint(c.spread * 0.1f) + btVector3(0.01f, 0, 0));
      } else {
        Destroy(*item, Random() < 0.5f);
        // Checked before any Step, because a pair left behind would point to a proxy that is gone.
        for (const Pair& pair : Pairs()) {
          ASSERT_NE(pair.first, item->key) << "a pair outlived its proxy";
          ASSERT_NE(pair.second, item->key) << "a pair outlived its proxy";
        }
      }
      if (op % 10 != 0) continue;
      const std::set<Pair> pairs = Pairs();
      // Taken before Step, so this covers pairs that the changes alone must have added. The model
      // compares all boxes with each other, hence only every tenth operation.
      for (const Pair& pair : TouchingPairs()) {
        ASSERT_TRUE(pairs.count(pair)) << "missed " << pair.first << "-" << pair.second;
      }
      Step();
      // Moving boxes are kept a margin larger, so a pair may outlast its touch by that much.
      for (const Pair& pair : Pairs()) {
        // Two movers can each be kept larger by the margin, so the gap between them may reach
        // twice that.
        ASSERT_TRUE(Touch(items_[static_cast<std::size_t>(pair.first)],
                          items_[static_cast<std::size_t>(pair.second)],
                          2.0f * FixtureBroadphase::kMovingMargin))
            << "kept " << pair.first << "-" << pair.second << " after operation " << op;
      }
    }
    DestroyAll();
    EXPECT_TRUE(Pairs().empty());
    EXPECT_EQ(broadphase_.fixtureCount(), 0u);
    // Only after the proxies are gone, as they point into this list. Keys then start again from 0
    // for the next spread.
    items_.clear();
  }
}

// Records every proxy a query hands over.
struct Collected : btBroadphaseRayCallback {
  // Returning true lets the query go on. The keys form a set, so a proxy handed over twice would
  // not show.
  bool process(const btBroadphaseProxy* proxy) override {
    keys.insert(static_cast<const Item*>(proxy->m_clientObject)->key);
    return true;
  }
  std::set<int> keys;
};

TEST_F(FixtureBroadphaseTest, RayAndBoxQueriesReachFixturesAndMovers) {
  // A row of fixtures along x with movers standing among them.
  for (int i = 0; i < 40; ++i) {
    // Every fourth box, from key 0, is a mover. Boxes are 1 m wide and 2 m apart, so box i covers
    // 2i - 0.5 to 2i + 0.5 with 1 m gaps between.
    Create(i % 4 != 0, btVector3(2.0f * static_cast<float>(i), 0, 0));
  }
  Create(true, btVector3(0, 10, 0));  // above the row
  Step();

  struct RayCase {
    const char* name;
    btVector3 from, to;
    btVector3 sweptHalf;  // a swept box; zero for a ray
    std::set<int> expected;
  };
  // The first ray ends at x = 8.2, inside box 4 (7.5 to 8.5) and short of box 5 at 9.5. At x = 5 a
  // thin ray passes between boxes 2 and 3, while one widened by 0.6 covers 4.4 to 5.6 and meets
  // both.
  const RayCase cases[] = {
      {"along the row",
       btVector3(-1, 0, 0),
       btVector3(8.2f, 0, 0),
       btVector3(0, 0, 0),
       {0, 1, 2, 3, 4}},
      {"across one", btVector3(4, 0, -5), btVector3(4, 0, 5), btVector3(0, 0, 0), {2}},
      {"between two", btVector3(5, 0, -5), btVector3(5, 0, 5), btVector3(0, 0, 0), {}},
      {"a box between two", btVector3(5, 0, -5), btVector3(5, 0, 5), btVector3(0.6f, 0, 0), {2, 3}},
      {"up from the first", btVector3(0, 0, 0), btVector3(0, 20, 0), btVector3(0, 0, 0), {0, 40}},
  };
  for (const RayCase& c : cases) {
    SCOPED_TRACE(c.name);
    Collected collected;
    btVector3 direction = (c.to - c.from).normalized();
    // Bullet's ray callback expects its caller to fill in the inverse direction, the signs and the
    // length. An axis the ray does not move along gets a huge number in place of a division by
    // zero.
    for (int i = 0; i < 3; ++i) {
      collected.m_rayDirectionInverse[i] = direction[i] == 0.0f ? BT_LARGE_FLOAT : 1 / direction[i];
      collected.m_signs[i] = collected.m_rayDirectionInverse[i] < 0.0f;
    }
    collected.m_lambda_max = direction.dot(c.to - c.from);
    broadphase_.rayTest(c.from, c.to, collected, -c.sweptHalf, c.sweptHalf);
    EXPECT_EQ(collected.keys, c.expected);
  }

  Collected inBox;
  // Overlaps box 2 up to 4.5, all of box 3 and box 4 from 7.5, which makes two fixtures and one
  // mover.
  broadphase_.aabbTest(btVector3(3.6f, -1, -1), btVector3(8.4f, 1, 1), inBox);
  EXPECT_EQ(inBox.keys, (std::set<int>{2, 3, 4}));
}

TEST_F(FixtureBroadphaseTest, BoundsCoverFixturesAndMovers) {
  Create(true, btVector3(-10, 0, 0));
  Create(false, btVector3(0, 5, 30));
  btVector3 min, max;
  broadphase_.getBroadphaseAabb(min, max);
  // The lowest x comes from the fixture and the highest y and z from the mover, so neither kind
  // alone gives these bounds. They are exact, with no margin around a mover that has just been
  // created.
  EXPECT_EQ(min, btVector3(-10.5f, -0.5f, -0.5f));
  EXPECT_EQ(max, btVector3(0.5f, 5.5f, 30.5f));
}

}  // namespace
