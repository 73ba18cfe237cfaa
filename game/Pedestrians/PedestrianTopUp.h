#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Reflect.h"

namespace game {

class PedestrianSpawner;

// Keeps the streets around a player who stands still walked: every `interval` seconds, while
// the manager is below its limit, one more pedestrian at a waypoint inside the spawn zone.
// (The zone alone only creates walkers as waypoints come into it.)
class PedestrianTopUp : public engine::Component {
  DK_COMPONENT(PedestrianTopUp, engine::Component)

 public:
  engine::Ref<PedestrianSpawner> spawner;
  float interval = 2.5f;
  float untilNext = 2.5f;

  void Update() override;
};

}  // namespace game
