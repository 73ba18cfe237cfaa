#pragma once

namespace engine {
class GameObject;
}

namespace game {
class GameManager;
}

// The store's customers: their templates, the points they walk through and the spawner.
namespace content {

// Makes a store object's customer point (child 5, trigger already on it) a target point.
void AddCustomerTarget(engine::GameObject& point);

// The customer spawner on `spawner` (a store's MusteriSpawnerKonumlar entry, just inside its
// door): spawn points on the sidewalk in front of `store`, relays leading to the door, the
// main entrance in the doorway, and the customer templates.
void BuildCustomerPoints(engine::GameObject& store, engine::GameObject& spawner,
                         game::GameManager& manager);

}  // namespace content
