#pragma once

#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Reflect.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace game {

class Pedestrian;
class StoreFloor;

// Keeps a walking customer off the walls and fixtures of the store it is in: while the straight
// line to its walker's target is blocked on the store's floor grid, the walker heads for the
// next point of a way around instead (its detour). It also side-steps a customer that stands or
// walks slower in its next metre. Outside a store, with a clear line, or while it stands or
// walks without turning (a queue moving up), the walker's own rule is untouched.
class CustomerSteering : public engine::Component {
  DK_COMPONENT(CustomerSteering, engine::Component)

 public:
  void Start() override;
  void Update() override;
  void OnDisable() override;

  bool HasDetour() const;
  int WaypointsLeft() const { return static_cast<int>(path_.size()); }

 private:
  StoreFloor* FloorUnder(engine::Vec3 position) const;
  void MoveTo(StoreFloor* floor);
  // The next point of the way round what blocks the line to `goal`, or none for a clear line.
  std::optional<engine::Vec3> WayRound(const StoreFloor& floor, engine::Vec3 at, engine::Vec3 goal);
  // A point beside a slower customer in the walker's next metre, or none.
  std::optional<engine::Vec3> SideStep(const StoreFloor& floor, engine::Vec3 at,
                                       engine::Vec3 goal) const;
  void Forget();

  engine::Ref<Pedestrian> walker_;
  std::vector<engine::Ref<StoreFloor>> floors_;
  engine::Ref<StoreFloor> standingOn_;
  std::vector<engine::Vec3> path_;
  // What the path was planned for.
  engine::Ref<engine::GameObject> plannedTarget_;
  engine::Vec3 plannedGoal_{0.0f};
  const StoreFloor* plannedFloor_ = nullptr;
  int plannedVersion_ = 0;
  bool straightOn_ = false;  // the way ran out or there is none: walk as the walker would
  float replanIn_ = 0.0f;    // seconds until a path that went out of sight may be replaced
};

}  // namespace game
