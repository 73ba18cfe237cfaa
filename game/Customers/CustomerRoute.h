#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/Random.h"

// The pure rules of a customer's route, kept apart from the scene so they can be checked
// entry by entry.
namespace game::customer_route {

inline constexpr int kMaxShelves = 3;
// After the register: the spawner object, the main entrance and the spawn point.
inline constexpr int kWayOut = 3;

// Display-shelf indices 0..displayCount-1 for one customer: one to min(displayCount, 3) of
// them, all different, in the order drawn. `chosen` is emptied first and ends holding them.
inline void DrawShelves(engine::Random& random, int displayCount, std::vector<int>& chosen) {
  chosen.clear();
  if (displayCount <= 0) return;
  const int count = random.Range(1, std::min(displayCount, kMaxShelves) + 1);
  while (static_cast<int>(chosen.size()) < count) {
    const int index = random.Range(0, displayCount);
    if (std::find(chosen.begin(), chosen.end(), index) == chosen.end()) chosen.push_back(index);
  }
}

// The route in walking order: the chosen shelves' points, the register's point when there is
// one, then the way out.
template <class Point>
std::vector<Point> Assemble(const std::vector<Point>& shelfPoints, const std::vector<int>& chosen,
                            const Point* registerPoint, const Point& spawner,
                            const Point& mainEntrance, const Point& spawnPoint) {
  std::vector<Point> route;
  route.reserve(chosen.size() + 1 + kWayOut);
  for (int index : chosen) route.push_back(shelfPoints[static_cast<std::size_t>(index)]);
  if (registerPoint) route.push_back(*registerPoint);
  route.push_back(spawner);
  route.push_back(mainEntrance);
  route.push_back(spawnPoint);
  return route;
}

// True when a customer whose next route entry is `kacinci` is heading for its register: a
// route of N entries holds the register at N - 4, and the entry walked to is kacinci - 1.
inline bool HeadingToRegister(int routeLength, int kacinci) {
  return routeLength == kacinci + kWayOut;
}

// A customer pays up to purchase x (1 + markup); the test is made in single precision as the
// shop's prices are kept.
inline bool PriceAccepted(float sale, int purchase, float markup) {
  const float cost = static_cast<float>(purchase);
  return !(sale - cost > markup * cost);
}

}  // namespace game::customer_route
