#include "game/Customers/StoreFloor.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider.h"
#include "game/Common/Tags.h"
#include "game/GameLevel/MarketKapi.h"
#include "game/Pedestrians/Pedestrian.h"

namespace game {

DK_REFLECT(StoreFloor) {
  DK_FIELD(walls);
  DK_FIELD(layoutVersion);
  DK_OP(Rebuild);
  DK_OP(BlockedCells);
  DK_OP(LineBlocked);
}

namespace {

// Only what stands in a body's way counts: not a lintel over a door, not a mat on the floor.
constexpr float kStepHeight = 0.1f;
constexpr float kBodyHeight = 1.8f;
// The floor reaches this far past the interior volume, so the walls' full thickness and the
// step out through the door are on it: a customer leaving is not let go inside the doorway.
constexpr float kPastTheWalls = 1.0f;

bool InTheWay(const engine::Aabb& box, const engine::Aabb& floor) {
  return box.Intersects(floor) && box.max.y > floor.min.y + kStepHeight &&
         box.min.y < floor.min.y + kBodyHeight;
}

std::optional<engine::Aabb> InteriorOf(engine::GameObject& store) {
  const MarketKapi* interior = store.GetComponentInChildren<MarketKapi>(true);
  const engine::Collider* zone =
      interior ? interior->gameObject().GetComponent<engine::Collider>() : nullptr;
  if (!zone) return std::nullopt;
  engine::Aabb floor = zone->bounds();
  floor.min -= engine::Vec3(kPastTheWalls, 0.0f, kPastTheWalls);
  floor.max += engine::Vec3(kPastTheWalls, 0.0f, kPastTheWalls);
  return floor;
}

}  // namespace

void StoreFloor::Start() {
  Rebuild();
}

void StoreFloor::Rebuild() {
  RebuildWith(scene().FindGameObjectsWithTag(tags::KayitNesne));
}

void StoreFloor::RebuildWith(const std::vector<engine::GameObject*>& fixtures) {
  ++layoutVersion;
  const std::optional<engine::Aabb> floor = InteriorOf(gameObject());
  if (!floor) {
    grid_.Rebuild({}, {});
    engine::Log::Warning("Store '" + gameObject().name() +
                         "' has no interior volume: its customers walk without a floor grid");
    return;
  }
  std::vector<engine::Aabb> obstacles;
  if (walls) {
    for (const engine::Collider* part : walls->GetComponentsInChildren<engine::Collider>()) {
      if (part->isTrigger() || !part->enabled()) continue;
      if (const engine::Aabb box = part->bounds(); InTheWay(box, *floor)) obstacles.push_back(box);
    }
  }
  // A placed fixture's obstacle volume is its footprint: the same box that keeps the next one
  // off it.
  for (engine::GameObject* fixture : fixtures) {
    for (const engine::Collider* part : fixture->GetComponentsInChildren<engine::Collider>(true)) {
      if (!part->gameObject().CompareTag(tags::EngelArea)) continue;
      if (const engine::Aabb box = part->bounds(); InTheWay(box, *floor)) obstacles.push_back(box);
    }
  }
  if (!grid_.Rebuild(*floor, obstacles)) {
    engine::Log::Warning("Store '" + gameObject().name() +
                         "' has an interior volume no floor grid fits: its customers walk "
                         "without one");
  }
}

void StoreFloor::Enter(Pedestrian& body) {
  // Customers removed with the object never said goodbye.
  std::erase_if(bodies_, [](const engine::Ref<Pedestrian>& b) { return !b; });
  bodies_.emplace_back(body);
}

void StoreFloor::Leave(const Pedestrian& body) {
  std::erase_if(bodies_, [&](const engine::Ref<Pedestrian>& b) { return b.get() == &body; });
}

void StoreFloor::RebuildAll(engine::Scene& scene) {
  const std::vector<engine::GameObject*> fixtures = scene.FindGameObjectsWithTag(tags::KayitNesne);
  for (StoreFloor* floor : scene.FindObjectsOfType<StoreFloor>()) floor->RebuildWith(fixtures);
}

}  // namespace game
