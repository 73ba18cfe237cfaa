#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Reflect.h"
#include "game/Customers/StoreFloorGrid.h"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace game {

class Pedestrian;

// One per store: the grid of its floor that customers find their way on, built from the
// store's interior volume and a metre round it, the solid parts of its walls and the obstacle
// volumes of the fixtures placed in it. Rebuilt whenever the layout changes.
class StoreFloor final : public engine::Component {
  DK_COMPONENT(StoreFloor, engine::Component)

 public:
  engine::Ref<engine::GameObject> walls;  // set in the scene: its solid parts are walls
  int layoutVersion = 0;                  // counts rebuilds, so walkers know to plan again

  void Start() override;
  void Rebuild();
  // Every store's floor: a fixture placed or removed changes one of them.
  static void RebuildAll(engine::Scene& scene);

  const StoreFloorGrid& grid() const { return grid_; }
  int BlockedCells() const { return grid_.blockedCount(); }
  bool LineBlocked(engine::Vec3 from, engine::Vec3 to) const { return grid_.Blocked(from, to); }

  // The steered customers on this floor, walking or not, so walkers can keep out of the way
  // of the ones that stand or dawdle.
  void Enter(Pedestrian& body);
  void Leave(const Pedestrian& body);
  const std::vector<engine::Ref<Pedestrian>>& bodies() const { return bodies_; }

 private:
  void RebuildWith(const std::vector<engine::GameObject*>& fixtures);

  StoreFloorGrid grid_;
  std::vector<engine::Ref<Pedestrian>> bodies_;
};

}  // namespace game
