/*
 * Records route requests, logging each call before changing the destination.
 */
#include "packages/minimap/RecordedRoute.h"

#include "engine/log/Log.h"

namespace minimap {

DK_REFLECT(RecordedRoute) {
  DK_FIELD(destinations);
  DK_FIELD(destination);
  DK_FIELD(calls);
}

void RecordedRoute::SetDestination(int index) {
  calls.push_back("SetDestination " + std::to_string(index));
  // A refused index leaves the current route alone: with 3 destinations, index 3 is logged and
  // warned about, nothing more.
  if (index < 0 || index >= static_cast<int>(destinations.size())) {
    engine::Log::Warning("No route destination " + std::to_string(index));
    return;
  }
  destination = index;
}

void RecordedRoute::RouteOff() {
  calls.push_back("RouteOff");
  destination = -1;
}

}  // namespace minimap
