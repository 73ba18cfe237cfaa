#include "engine/physics/bullet/FixtureTree.h"

#include <algorithm>

namespace engine {

int FixtureTree::Add(const btVector3& min, const btVector3& max, void* data) {
  int id;
  if (free_.empty()) {
    id = static_cast<int>(entries_.size());
    entries_.emplace_back();
  } else {
    // A freed id may still be listed in the tree; it is not inTree, so the tree skips it.
    id = free_.back();
    free_.pop_back();
  }
  Entry& entry = entries_[static_cast<std::size_t>(id)];
  entry.min = min;
  entry.max = max;
  entry.data = data;
  entry.inTree = false;
  entry.pendingAt = static_cast<int>(pending_.size());
  pending_.push_back(id);
  ++live_;
  return id;
}

void FixtureTree::Remove(int id) {
  Entry& entry = entries_[static_cast<std::size_t>(id)];
  Unpend(entry);
  if (entry.inTree) ++gone_;
  entry = Entry{};
  free_.push_back(id);
  --live_;
}

void FixtureTree::Move(int id, const btVector3& min, const btVector3& max) {
  Entry& entry = entries_[static_cast<std::size_t>(id)];
  entry.min = min;
  entry.max = max;
  if (!entry.inTree) return;  // already waiting
  entry.inTree = false;
  ++gone_;
  entry.pendingAt = static_cast<int>(pending_.size());
  pending_.push_back(id);
}

bool FixtureTree::Bounds(btVector3& min, btVector3& max) const {
  bool any = false;
  auto merge = [&](const btVector3& boxMin, const btVector3& boxMax) {
    if (!any) {
      min = boxMin;
      max = boxMax;
      any = true;
      return;
    }
    min.setMin(boxMin);
    max.setMax(boxMax);
  };
  // The root may still enclose boxes removed since; the bounds stay conservative.
  if (!nodes_.empty()) merge(nodes_.front().min, nodes_.front().max);
  for (const int id : pending_) {
    const Entry& entry = entries_[static_cast<std::size_t>(id)];
    merge(entry.min, entry.max);
  }
  return any;
}

void FixtureTree::Unpend(Entry& entry) {
  if (entry.pendingAt < 0) return;
  const auto at = static_cast<std::size_t>(entry.pendingAt);
  pending_[at] = pending_.back();
  entries_[static_cast<std::size_t>(pending_[at])].pendingAt = entry.pendingAt;
  pending_.pop_back();
  entry.pendingAt = -1;
}

void FixtureTree::BuildIfStale() {
  // Rebuilding when the waiting list reaches a quarter of the tree keeps the list short for
  // searches while each box pays for O(log N) rebuild work on average.
  const std::size_t built = order_.size();
  if (pending_.size() > kMinRebuild + built / 4 || gone_ > kMinRebuild + built / 2) Build();
}

void FixtureTree::Build() {
  order_.clear();
  order_.reserve(live_);
  for (std::size_t id = 0; id < entries_.size(); ++id) {
    Entry& entry = entries_[id];
    entry.pendingAt = -1;
    entry.inTree = entry.data != nullptr;
    if (entry.inTree) order_.push_back(static_cast<int>(id));
  }
  pending_.clear();
  gone_ = 0;
  nodes_.clear();
  if (order_.empty()) return;
  nodes_.reserve(2 * (order_.size() / kLeafSize) + 1);
  BuildNode(0, static_cast<int>(order_.size()));
}

int FixtureTree::BuildNode(int first, int count) {
  const int index = static_cast<int>(nodes_.size());
  nodes_.emplace_back();
  const auto begin = order_.begin() + first;
  const auto end = begin + count;
  auto entryOf = [this](int id) -> const Entry& { return entries_[static_cast<std::size_t>(id)]; };
  btVector3 min = entryOf(*begin).min;
  btVector3 max = entryOf(*begin).max;
  btVector3 lowestCentre = min + max;
  btVector3 highestCentre = lowestCentre;
  for (auto it = begin + 1; it != end; ++it) {
    const Entry& entry = entryOf(*it);
    min.setMin(entry.min);
    max.setMax(entry.max);
    const btVector3 centre = entry.min + entry.max;  // doubled; only the order matters
    lowestCentre.setMin(centre);
    highestCentre.setMax(centre);
  }
  Node& node = nodes_[static_cast<std::size_t>(index)];
  node.min = min;
  node.max = max;
  if (count <= kLeafSize) {
    node.first = first;
    node.count = count;
    return index;
  }
  // Halving by count, not by space, keeps the tree balanced when boxes share a centre.
  const int axis = (highestCentre - lowestCentre).maxAxis();
  const int half = count / 2;
  std::nth_element(begin, begin + half, end, [&](int a, int b) {
    return (entryOf(a).min[axis] + entryOf(a).max[axis]) <
           (entryOf(b).min[axis] + entryOf(b).max[axis]);
  });
  BuildNode(first, half);
  const int second = BuildNode(first + half, count - half);
  nodes_[static_cast<std::size_t>(index)].second = second;
  return index;
}

}  // namespace engine
