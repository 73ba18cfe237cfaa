#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "packages/minimap/RouteNavigation.h"

namespace minimap {

// A route navigation that draws nothing: it keeps the destination asked for and a line per
// call, so tests and the console can see what the game asked of the minimap.
class RecordedRoute : public RouteNavigation {
  DK_COMPONENT(RecordedRoute, RouteNavigation)

 public:
  std::vector<engine::Vec3> destinations;  // in the order the game's indices name them
  int destination = -1;                    // the index routed to; -1 while the route is off
  std::vector<std::string> calls;          // "SetDestination 2", "RouteOff"

  void SetDestination(int index) override;
  void RouteOff() override;
};

}  // namespace minimap
