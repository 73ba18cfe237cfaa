/*
 * Tracks the waypoints inside its trigger and uses that list to place pedestrians. Waypoints join
 * on entry, where they may also spawn at once, and are taken off on exit. Walkers that leave are
 * destroyed with the manager passed along, so that its count falls.
 */
#include "game/Pedestrians/PedestrianSpawner.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "game/Common/Tags.h"
#include "game/Pedestrians/Pedestrian.h"
#include "game/Pedestrians/PedestrianManager.h"
#include "game/Pedestrians/Waypoint.h"

namespace game {

DK_REFLECT(PedestrianSpawner) {
  DK_FIELD(instantiatePediOnEnter);
  DK_FIELD(destroyPediOnExit);
  DK_FIELD(afterKillSpawnPedi);
  DK_FIELD(pediSystemManager);
  DK_FIELD(inTriggerWaypoints);
  DK_OP(InstantiatePediOnRandomInTriggerWaypoint);
}

void PedestrianSpawner::OnTriggerEnter(engine::Collider& other) {
  if (!other.gameObject().CompareTag(tags::Waypoint)) return;
  auto* waypoint = other.gameObject().GetComponent<Waypoint>();
  if (!waypoint) return;
  if (instantiatePediOnEnter) waypoint->Instatiate_Pedestrian();
  // Listed even when nothing was spawned on entry, so later random draws can use it.
  inTriggerWaypoints.emplace_back(waypoint);
}

void PedestrianSpawner::OnTriggerExit(engine::Collider& other) {
  engine::GameObject& object = other.gameObject();
  if (object.CompareTag(tags::Waypoint)) {
    const engine::Ref<Waypoint> leaving(object.GetComponent<Waypoint>());
    // One entry goes per exit, as one was added per entry; a waypoint that is not listed changes
    // nothing.
    auto found = std::find(inTriggerWaypoints.begin(), inTriggerWaypoints.end(), leaving);
    if (found != inTriggerWaypoints.end()) inTriggerWaypoints.erase(found);
  } else if (object.CompareTag(tags::Pedestrian) && destroyPediOnExit) {
    if (auto* walker = object.GetComponent<Pedestrian>()) {
      // With no manager assigned the walker is still destroyed, but no count is lowered.
      walker->DestroyPedestrian(pediSystemManager.get());
    }
  }
}

void PedestrianSpawner::InstantiatePediOnRandomInTriggerWaypoint() {
  if (inTriggerWaypoints.empty()) return;
  // The last waypoint in the list is never drawn (one alone is).
  const int index = random().Range(0, static_cast<int>(inTriggerWaypoints.size()) - 1);
  // Four listed waypoints give an index of 0..2. The reference is resolved only now, and an empty
  // one skips this spawn.
  if (Waypoint* at = inTriggerWaypoints[static_cast<std::size_t>(index)].get()) {
    at->Instatiate_Pedestrian();
  }
}

engine::Routine PedestrianSpawner::YayaYap() {
  co_await engine::WaitForSeconds{2.0f};
}

}  // namespace game
