#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include <LinearMath/btVector3.h>

namespace engine {

// The bounding boxes of colliders that stay where they are put, for the broadphase to search.
// They are indexed by a tree built over all of them at once, split at the median, so it stays
// balanced even for a thousand boxes at one spot (where a tree grown one box at a time turns
// into a list). Boxes added or moved since the last build wait in a list that searches scan as
// well; once that list, or the count of boxes gone from the tree, outgrows a share of the
// tree, the next search builds it anew. Adding N boxes thus costs O(N log N), however they lie.
class FixtureTree {
 public:
  // The id stays the box's until it is removed.
  int Add(const btVector3& min, const btVector3& max, void* data);
  void Remove(int id);
  void Move(int id, const btVector3& min, const btVector3& max);
  std::size_t size() const { return live_; }
  // Encloses every box; false when there are none.
  bool Bounds(btVector3& min, btVector3& max) const;

  // Calls visit(data) for every box test(min, max) accepts. The test is also asked about the
  // boxes enclosing groups of boxes and must accept those whenever it would accept one inside.
  // Neither may change the tree.
  template <class Test, class Visit>
  void Search(const Test& test, const Visit& visit);

 private:
  struct Entry {
    btVector3 min{0, 0, 0};
    btVector3 max{0, 0, 0};
    void* data = nullptr;  // null while the id is free
    bool inTree = false;   // as placed by the last build; a moved box waits in `pending_`
    int pendingAt = -1;
  };
  // A leaf names `count` boxes from order_[first]; an inner node's children are the next node
  // and node `second`.
  struct Node {
    btVector3 min{0, 0, 0};
    btVector3 max{0, 0, 0};
    int first = 0;
    int count = 0;
    int second = 0;
  };
  static constexpr int kLeafSize = 4;
  static constexpr std::size_t kMinRebuild = 32;
  // A median split halves the boxes at every level, so no tree of ints gets deeper than this.
  static constexpr std::size_t kMaxDepth = 40;

  void BuildIfStale();
  void Build();
  int BuildNode(int first, int count);
  void Unpend(Entry& entry);

  std::vector<Entry> entries_;
  std::vector<int> free_;
  std::vector<int> pending_;
  std::vector<int> order_;  // the ids the tree was built over
  std::vector<Node> nodes_;
  std::size_t live_ = 0;
  std::size_t gone_ = 0;  // ids in order_ removed or moved since
};

template <class Test, class Visit>
void FixtureTree::Search(const Test& test, const Visit& visit) {
  BuildIfStale();
  if (!nodes_.empty()) {
    std::array<int, kMaxDepth + 1> stack;
    std::size_t depth = 0;
    stack[depth++] = 0;
    while (depth > 0) {
      const int index = stack[--depth];
      const Node& node = nodes_[static_cast<std::size_t>(index)];
      if (!test(node.min, node.max)) continue;
      if (node.count == 0) {
        stack[depth++] = node.second;
        stack[depth++] = index + 1;
        continue;
      }
      for (int k = node.first; k < node.first + node.count; ++k) {
        const Entry& entry =
            entries_[static_cast<std::size_t>(order_[static_cast<std::size_t>(k)])];
        if (entry.inTree && test(entry.min, entry.max)) visit(entry.data);
      }
    }
  }
  for (const int id : pending_) {
    const Entry& entry = entries_[static_cast<std::size_t>(id)];
    if (test(entry.min, entry.max)) visit(entry.data);
  }
}

}  // namespace engine
