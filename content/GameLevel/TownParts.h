#pragma once

#include <string>
#include <string_view>

#include "content/GameLevel/TownLayout.h"
#include "engine/core/Math.h"

namespace engine {
class GameObject;
class Scene;
class Transform;
}  // namespace engine

namespace game {
class GameManager;
}

// The town block BuildTown puts together from its plan (TownLayout.h), one piece per file.
namespace content::town {

// A scene object a manager array refers to is named after the field and the index: "Magazalar[2]".
inline std::string IndexedName(std::string_view field, int index) {
  return std::string(field) + "[" + std::to_string(index) + "]";
}

// The per-store objects the manager's arrays hold.
struct StoreObjects {
  engine::GameObject* store = nullptr;  // Magazalar[i]; placed store objects go under it
  engine::GameObject* playerSpawn = nullptr;
  engine::GameObject* vehicleSpawn = nullptr;
  engine::GameObject* delivery = nullptr;
  engine::GameObject* customerSpawner = nullptr;
  engine::GameObject* closedDoor = nullptr;
  engine::GameObject* openDoor = nullptr;
};

// Ground, the avenue and side streets with their sidewalks, trees, street lamps, and the
// neighbouring houses and blocks.
void BuildStreets(engine::Scene& scene);
// Store `index`: the building with its doors, shop windows, stock room, interior volume and
// obstacle volumes, and the points in and around it.
StoreObjects BuildStore(engine::Scene& scene, game::GameManager& manager, int index);
// The wholesaler's warehouse and yard, with its zone; returns the pick-up point.
engine::GameObject& BuildWholesaler(engine::Scene& scene, game::GameManager& manager);
// Pick-up point `index` for cargo boxes (TeslimKonumlar[index]) under `parent`, with the
// trigger zone the player collects in. The point itself holds nothing but the boxes.
engine::GameObject& BuildPickUpPoint(engine::Scene& scene, game::GameManager& manager,
                                     engine::Transform* parent, engine::Vec3 localPosition,
                                     int index);
// The courier task's parking spots (KargoParkKonumlar, hidden until a task picks one).
void BuildParkingSpots(engine::Scene& scene, game::GameManager& manager);
// The fuel stations at both ends of the avenue, each with its BenzinManager zone
// ("Benzinlik[i]") under the canopy (TownFuel.cpp).
void BuildFuelStations(engine::Scene& scene);
// The walking player at `start`, with its camera, selection trigger and carry point.
void BuildPlayer(engine::Scene& scene, game::GameManager& manager, const engine::Transform& start);
// Waypoint rings along both sidewalks of every street, the pedestrian manager and the spawn
// zone travelling with `carrier` (the marker that follows the player, on foot or driving).
void BuildWalkways(engine::Scene& scene, engine::GameObject& carrier);

}  // namespace content::town
