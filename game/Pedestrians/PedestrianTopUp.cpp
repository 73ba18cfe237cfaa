/*
 * Counts down each frame and, when the time is up, asks the spawner for one more pedestrian;
 * without a spawner or its manager nothing is created.
 */
#include "game/Pedestrians/PedestrianTopUp.h"

#include "engine/time/Clock.h"
#include "game/Pedestrians/PedestrianManager.h"
#include "game/Pedestrians/PedestrianSpawner.h"

namespace game {

DK_REFLECT(PedestrianTopUp) {
  DK_FIELD(spawner);
  DK_FIELD(interval);
  DK_FIELD(untilNext);
}

void PedestrianTopUp::Update() {
  untilNext -= time().deltaTime();
  if (untilNext > 0.0f) return;
  // Reset before the limit check, so a full scene is tried again after a whole interval, not every
  // frame.
  untilNext = interval;
  PedestrianSpawner* zone = spawner.get();
  const PedestrianManager* manager = zone ? zone->pediSystemManager.get() : nullptr;
  // At the limit the spawner would only log "FULL".
  if (manager && manager->curPedestiansSpawned < manager->maxSpawnLimit) {
    zone->InstantiatePediOnRandomInTriggerWaypoint();
  }
}

}  // namespace game
