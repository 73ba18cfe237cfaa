#include "engine/physics/TriggerContacts.h"

#include <algorithm>

#include "engine/physics/Collider.h"
#include "engine/physics/bullet/ColliderProxy.h"

namespace engine {
namespace {

using Pair = TriggerContacts::Pair;

// Pairs are kept lower instance id first and sorted by ids, so messages come in the same
// order on every run.
Pair Normalized(Pair pair) {
  if (pair.second->id < pair.first->id) std::swap(pair.first, pair.second);
  return pair;
}

bool Before(const Pair& a, const Pair& b) {
  if (a.first->id != b.first->id) return a.first->id < b.first->id;
  return a.second->id < b.second->id;
}

bool Same(const Pair& a, const Pair& b) {
  return a.first == b.first && a.second == b.second;
}

TriggerEvent EventFor(TriggerPhase phase, const Pair& pair) {
  return {phase, Ref<Collider>(pair.first->collider), Ref<Collider>(pair.second->collider),
          pair.first, pair.second};
}

}  // namespace

void TriggerContacts::Update(std::vector<Pair>& overlaps, std::vector<TriggerEvent>& events,
                             HearsStay hearsStay) {
  DropForgotten();
  if (lastOverlapsHold_ && overlaps == lastOverlaps_) {
    for (const Pair& pair : current_) {
      if (hearsStay(pair)) events.push_back(EventFor(TriggerPhase::Stay, pair));
    }
    return;
  }
  lastOverlaps_ = overlaps;
  lastOverlapsHold_ = true;
  keyed_.clear();
  for (const Pair& pair : overlaps) {
    const Pair normal = Normalized(pair);
    keyed_.push_back({normal.first->id, normal.second->id, normal});
  }
  std::sort(keyed_.begin(), keyed_.end(), [](const Keyed& a, const Keyed& b) {
    return a.first != b.first ? a.first < b.first : a.second < b.second;
  });
  overlaps.clear();
  for (const Keyed& keyed : keyed_) overlaps.push_back(keyed.pair);
  overlaps.erase(std::unique(overlaps.begin(), overlaps.end(), Same), overlaps.end());

  // Exits first: a collider leaving one zone for the next hears it in that order.
  enters_.clear();
  stays_.clear();
  auto now = overlaps.begin();
  auto before = current_.begin();
  while (now != overlaps.end() || before != current_.end()) {
    if (before == current_.end() || (now != overlaps.end() && Before(*now, *before))) {
      enters_.push_back(EventFor(TriggerPhase::Enter, *now++));
    } else if (now == overlaps.end() || Before(*before, *now)) {
      events.push_back(EventFor(TriggerPhase::Exit, *before++));
    } else {
      if (hearsStay(*now)) stays_.push_back(EventFor(TriggerPhase::Stay, *now));
      ++now;
      ++before;
    }
  }
  events.insert(events.end(), enters_.begin(), enters_.end());
  events.insert(events.end(), stays_.begin(), stays_.end());
  current_.swap(overlaps);
}

void TriggerContacts::Forget(const ColliderProxy& proxy) {
  if (!current_.empty()) forgotten_.push_back(&proxy);
}

std::size_t TriggerContacts::size() const {
  DropForgotten();
  return current_.size();
}

void TriggerContacts::DropForgotten() const {
  if (forgotten_.empty()) return;
  // A proxy made since at a forgotten one's address is not in current_ yet: it only enters at
  // an Update, which drops the old pairs first.
  lastOverlapsHold_ = false;
  std::sort(forgotten_.begin(), forgotten_.end());
  auto forgotten = [this](const ColliderProxy* proxy) {
    return std::binary_search(forgotten_.begin(), forgotten_.end(), proxy);
  };
  std::erase_if(current_,
                [&](const Pair& pair) { return forgotten(pair.first) || forgotten(pair.second); });
  forgotten_.clear();
}

}  // namespace engine
