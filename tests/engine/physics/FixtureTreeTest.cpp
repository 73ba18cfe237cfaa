/*
 * Compares the tree with a plain list of boxes put through the same adds, moves and removals.
 * boxes_, alive_ and ids_ run in parallel, indexed by a box's key, and a removed key stays in
 * place marked as not alive. Found searches the tree and Expected scans the list; the two must
 * agree for a range of queries. Each test runs once per layout, from boxes all at one spot to
 * boxes scattered widely.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "engine/physics/bullet/FixtureTree.h"

namespace {

using engine::FixtureTree;

struct Box {
  btVector3 min;
  btVector3 max;
};

// Boxes that only share a face count as touching, in the tree search and in the list scan alike,
// since both use this function.
bool Touch(const Box& a, const Box& b) {
  for (int i = 0; i < 3; ++i) {
    if (a.min[i] > b.max[i] || b.min[i] > a.max[i]) return false;
  }
  return true;
}

// A layout may place a box by its number, by random numbers, or ignore both.
struct LayoutCase {
  const char* name;
  // The box of the k-th one added, given a source of numbers in [0, 1).
  std::function<Box(int k, const std::function<float()>& random)> make;
};

Box Around(btVector3 centre, btVector3 half) {
  return {centre - half, centre + half};
}

// The tree and, next to it, the plain list of what it should hold.
class FixtureTreeTest : public ::testing::TestWithParam<LayoutCase> {
 protected:
  float Random() { return std::uniform_real_distribution<float>(0.0f, 1.0f)(random_); }
  Box Make(int k) {
    return GetParam().make(k, [this] { return Random(); });
  }

  void Add() {
    const int key = static_cast<int>(boxes_.size());
    boxes_.push_back(Make(key));
    alive_.push_back(true);
    // The tree is given the address of the key as its data, so keys_ must not be resized. The
    // longest test adds at most 600 + 2400 = 3000 boxes, within the 4000 there; at() throws beyond
    // that.
    ids_.push_back(tree_.Add(boxes_.back().min, boxes_.back().max, &keys_.at(key)));
  }
  int AnyAlive() {
    std::vector<int> alive;
    for (int k = 0; k < static_cast<int>(alive_.size()); ++k) {
      if (alive_[k]) alive.push_back(k);
    }
    // The caller has to handle -1, which means no box is left.
    if (alive.empty()) return -1;
    return alive[static_cast<std::size_t>(Random() * static_cast<float>(alive.size())) %
                 alive.size()];
  }

  // What the tree finds touching `query`, by key, sorted; a box found twice shows twice.
  std::vector<int> Found(const Box& query) {
    std::vector<int> found;
    tree_.Search(
        [&](const btVector3& min, const btVector3& max) {
          return Touch({min, max}, query);
        },
        [&](void* data) { found.push_back(*static_cast<int*>(data)); });
    // The order of a search is not part of the check, but duplicates survive the sort and make the
    // comparison fail.
    std::sort(found.begin(), found.end());
    return found;
  }
  // Scans in key order, so the result is already sorted as Found's is.
  std::vector<int> Expected(const Box& query) const {
    std::vector<int> expected;
    for (int k = 0; k < static_cast<int>(boxes_.size()); ++k) {
      if (alive_[k] && Touch(boxes_[k], query)) expected.push_back(k);
    }
    return expected;
  }
  void ExpectSearchesRight(const std::string& when) {
    for (int q = 0; q < 8; ++q) {
      // The first query is large enough to cover every layout and must return all boxes alive; the
      // other seven are boxes drawn from the layout itself.
      const Box query = q == 0 ? Around(btVector3(0, 0, 0), btVector3(1e4f, 1e4f, 1e4f))
                               : Make(static_cast<int>(Random() * 1000.0f));
      ASSERT_EQ(Found(query), Expected(query)) << when << ", query " << q;
    }
  }

  std::mt19937 random_{7};
  FixtureTree tree_;
  // Each element holds its own index, so the pointer a search hands back reads as the box's key.
  std::vector<int> keys_ = [] {
    std::vector<int> keys(4000);
    for (int k = 0; k < 4000; ++k) keys[static_cast<std::size_t>(k)] = k;
    return keys;
  }();
  std::vector<Box> boxes_;
  std::vector<bool> alive_;
  std::vector<int> ids_;
};

TEST_P(FixtureTreeTest, SearchesFindEachTouchingBoxOnceThroughAddsMovesAndRemovals) {
  // Enough boxes, changed in enough ways, for the tree to be built several times over with
  // boxes waiting beside it and boxes gone from it.
  for (int k = 0; k < 600; ++k) Add();
  ExpectSearchesRight("after the first adds");
  for (int op = 0; op < 2400; ++op) {
    const float dice = Random();
    const int k = AnyAlive();
    // About 40 in 100 operations add, 30 move and 30 remove, so the tree ends larger than it
    // began.
    if (dice < 0.4f || k < 0) {
      Add();
    } else if (dice < 0.7f) {
      // Adding op gives another number than the box was made with, which in the row layout means
      // another place. Where all boxes are alike, Move gets the same box again.
      boxes_[k] = Make(k + op);
      tree_.Move(ids_[k], boxes_[k].min, boxes_[k].max);
    } else {
      tree_.Remove(ids_[k]);
      // The id is not used again, because AnyAlive picks only keys still marked here.
      alive_[k] = false;
    }
    if (op % 97 == 0) ExpectSearchesRight("after operation " + std::to_string(op));
  }
  ExpectSearchesRight("at the end");
  EXPECT_EQ(tree_.size(), static_cast<std::size_t>(std::count(alive_.begin(), alive_.end(), true)));
}

TEST_P(FixtureTreeTest, BoundsEncloseEveryBox) {
  btVector3 min, max;
  // An empty tree has no bounds and says so through its return value.
  EXPECT_FALSE(tree_.Bounds(min, max));
  for (int k = 0; k < 300; ++k) Add();
  Found(boxes_.front());  // builds the tree over the first ones
  // These come after the search and wait beside the tree it built, so Bounds has to take in both
  // groups.
  for (int k = 0; k < 10; ++k) Add();
  ASSERT_TRUE(tree_.Bounds(min, max));
  for (const Box& box : boxes_) {
    for (int i = 0; i < 3; ++i) {
      EXPECT_LE(min[i], box.min[i]);
      EXPECT_GE(max[i], box.max[i]);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, FixtureTreeTest,
    ::testing::Values(LayoutCase{"AllAtOneSpot",
                                 [](int, const auto&) {
                                   // Identical boxes cannot be told apart by position or size, so
                                   // no split separates them.
                                   return Around(btVector3(3, 1, 3), btVector3(1.0f, 1.0f, 0.5f));
                                 }},
                      LayoutCase{"OneSpotManySizes",
                                 [](int, const auto& random) {
                                   const float half = 0.1f + 2.0f * random();
                                   return Around(btVector3(3, 1, 3), btVector3(half, half, half));
                                 }},
                      LayoutCase{"InARow",
                                 [](int k, const auto&) {
                                   // Boxes 1 m wide at steps of 0.1 m, so each overlaps about ten
                                   // neighbours on either side.
                                   return Around(btVector3(0.1f * static_cast<float>(k), 0, 0),
                                                 btVector3(0.5f, 0.5f, 0.5f));
                                 }},
                      LayoutCase{"Scattered",
                                 [](int, const auto& random) {
                                   const btVector3 centre(100.0f * random(), 3.0f * random(),
                                                          100.0f * random());
                                   return Around(centre, btVector3(2.0f * random(), random(),
                                                                   2.0f * random()));
                                 }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
