#pragma once

#include "engine/core/Component.h"
#include "engine/reflect/Reflect.h"

namespace minimap {

// The minimap's route navigation as the game calls it. The navigation keeps its own list of
// destinations, set up in the scene, and the game names them by index; RoadRoute draws it
// along the streets.
class RouteNavigation : public engine::Component {
  DK_COMPONENT(RouteNavigation, engine::Component)

 public:
  // Shows the route to destination `index`; an index the list does not hold is ignored.
  virtual void SetDestination(int index) = 0;
  virtual void RouteOff() = 0;
};

}  // namespace minimap
