/*
 * Forms one link of a path that can be walked both ways, and creates pedestrians at its own
 * position. A spawn passes the manager's limit, takes a template from it, places the instance and
 * gives it a random direction. The walker later asks each waypoint it reaches for the following
 * one in that direction.
 */
#include "game/Pedestrians/Waypoint.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "game/Pedestrians/Pedestrian.h"
#include "game/Pedestrians/PedestrianManager.h"

namespace game {

DK_REFLECT(Waypoint) {
  DK_FIELD(manager);
  DK_FIELD(nextWaypoint);
  DK_FIELD(preWaypoint);
  DK_FIELD(YonSayi);
  DK_OP(Instatiate_Pedestrian);
}

namespace {

engine::Ref<engine::GameObject> ObjectOf(const engine::Ref<Waypoint>& waypoint) {
  // An unset link gives an empty reference, which a walker treats as having no target.
  return waypoint ? engine::Ref<engine::GameObject>(waypoint->gameObject()) : nullptr;
}

}  // namespace

engine::Ref<engine::GameObject> Waypoint::GetNextWaypoint(int i) const {
  return ObjectOf(i != 0 ? preWaypoint : nextWaypoint);
}

engine::Ref<engine::GameObject> Waypoint::GetNextOrPreWaypoint() {
  // Gives 0 or 1, as the upper bound is excluded.
  YonSayi = random().Range(0, 2);
  return GetNextWaypoint(YonSayi);
}

void Waypoint::Instatiate_Pedestrian() {
  PedestrianManager* pedestrians = manager.get();
  if (!pedestrians) {
    engine::Log::Warning("Waypoint '" + gameObject().name() + "' has no pedestrian manager");
    return;
  }
  // With a limit of 40, a count of 39 still allows one more and 40 refuses.
  if (pedestrians->curPedestiansSpawned >= pedestrians->maxSpawnLimit) {
    engine::Log::Info("FULL");
    return;
  }
  const engine::Template* recipe = pedestrians->Get_Pedestrian();
  if (!recipe) {
    engine::Log::Warning("The pedestrian manager has no pedestrian templates");
    return;
  }
  engine::GameObject& created =
      scene().Instantiate(*recipe, nullptr, transform().position(), transform().rotation());
  if (auto* walker = created.GetComponent<Pedestrian>()) {
    // Must come before the next line: this call draws YonSayi, and copying it earlier would pair
    // the target with a previous draw's direction.
    walker->target = GetNextOrPreWaypoint();
    walker->YayaYonu = YonSayi;
  }
  // Balanced by the decrement in Pedestrian::DestroyPedestrian.
  ++pedestrians->curPedestiansSpawned;
}

}  // namespace game
