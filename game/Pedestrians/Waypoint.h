#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Reflect.h"

namespace engine {
class GameObject;
}

namespace game {

class PedestrianManager;

// A link of a walkway chain; its object carries a trigger tagged "Waypoint".
class Waypoint final : public engine::Component {
  DK_COMPONENT(Waypoint, engine::Component)

 public:
  engine::Ref<PedestrianManager> manager;
  engine::Ref<Waypoint> nextWaypoint;
  engine::Ref<Waypoint> preWaypoint;
  int YonSayi = 0;  // the direction drawn last

  void Instatiate_Pedestrian();
  // The previous waypoint's object for i != 0, else the next one's (empty at a chain's end).
  engine::Ref<engine::GameObject> GetNextWaypoint(int i) const;
  engine::Ref<engine::GameObject> GetNextOrPreWaypoint();
};

}  // namespace game
