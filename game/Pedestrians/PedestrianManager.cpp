/*
 * Holds the limit, count and templates that waypoints consult when they create pedestrians. In
 * AUTO mode it also runs a countdown, driven by WalkerSystem, that picks a waypoint at random and
 * asks it to spawn; the waypoint then calls back for a template and raises the count.
 */
#include "game/Pedestrians/PedestrianManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "game/Pedestrians/WalkerSystem.h"
#include "game/Pedestrians/Waypoint.h"

namespace game {

DK_REFLECT(PedestrianManager) {
  DK_FIELD(spawnType);
  DK_FIELD(timeDelay);
  DK_FIELD(time);
  DK_FIELD(waypoint);
  DK_FIELD(pedestrians);
  DK_FIELD(maxSpawnLimit);
  DK_FIELD(curPedestiansSpawned);
  DK_FIELD(waypointObjects);
}

void PedestrianManager::OnEnable() {
  scene().System<WalkerSystem>().Add(*this);
}

void PedestrianManager::Start() {
  // A full delay passes before the first spawn.
  time = timeDelay;
}

void PedestrianManager::OnDisable() {
  if (auto* walkers = scene().FindSystem<WalkerSystem>()) walkers->Remove(*this);
}

void PedestrianManager::CountDown(float dt) {
  if (spawnType != SpawnType::AUTO) return;
  time -= dt;
  if (time > 0.0f) return;
  // Any overshoot is dropped: with a delay of 1 and `time` at -0.01, the next wait is 1, not 0.99.
  time = timeDelay;
  // The last waypoint is never drawn: the range stops one short of the count.
  const int count = static_cast<int>(waypointObjects.size());
  // Range excludes its upper bound, so five waypoints give 0..3.
  const int index = random().Range(0, count - 1);
  if (index >= count) return;
  if (engine::GameObject* object = waypointObjects[static_cast<std::size_t>(index)].get()) {
    if (auto* at = object->GetComponent<Waypoint>()) at->Instatiate_Pedestrian();
  }
}

const engine::Template* PedestrianManager::Get_Pedestrian() {
  // Waypoint tests for this null and gives up the spawn.
  if (pedestrians.empty()) return nullptr;
  return pedestrians[static_cast<std::size_t>(
      random().Range(0, static_cast<int>(pedestrians.size())))];
}

}  // namespace game
