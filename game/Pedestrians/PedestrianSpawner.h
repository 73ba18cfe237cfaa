#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Reflect.h"
#include "engine/time/Routine.h"

namespace game {

class PedestrianManager;
class Waypoint;

// The spawn zone that travels with the player: waypoints coming into it create pedestrians,
// pedestrians leaving it are removed.
class PedestrianSpawner : public engine::Component {
  DK_COMPONENT(PedestrianSpawner, engine::Component)

 public:
  bool instantiatePediOnEnter = true;
  bool destroyPediOnExit = true;
  bool afterKillSpawnPedi = true;  // has no effect
  engine::Ref<PedestrianManager> pediSystemManager;
  std::vector<engine::Ref<Waypoint>> inTriggerWaypoints;

  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;
  void InstantiatePediOnRandomInTriggerWaypoint();
  engine::Routine YayaYap();
};

}  // namespace game
