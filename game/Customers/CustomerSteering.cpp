#include "game/Customers/CustomerSteering.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/time/Clock.h"
#include "game/Customers/StoreFloor.h"
#include "game/Pedestrians/Pedestrian.h"

namespace game {

DK_REFLECT(CustomerSteering) {
  DK_OP(HasDetour);
  DK_OP(WaypointsLeft);
}

namespace {

// A target that moved this far is a new goal.
constexpr float kGoalMoved = 0.25f;
// A path that went out of sight (the walker swung wide of a corner) is replaced at most this
// often: planning is the dear part.
constexpr float kReplanSeconds = 0.25f;
constexpr float kReachedAtLeast = 0.3f;

float FlatDistance(engine::Vec3 a, engine::Vec3 b) {
  return glm::length(engine::Vec2(a.x - b.x, a.z - b.z));
}

// A walker turning by the blend rule circles a point at about 2 v / (pi k); anything closer
// than that it may never reach.
float ReachRadius(const Pedestrian& walker) {
  return std::max(kReachedAtLeast, 2.0f * walker.walkSpeed / walker.rotationSpeed);
}

}  // namespace

void CustomerSteering::Start() {
  walker_ = gameObject().GetComponent<Pedestrian>();
  for (StoreFloor* floor : scene().FindObjectsOfType<StoreFloor>()) floors_.emplace_back(floor);
}

bool CustomerSteering::HasDetour() const {
  return walker_ && walker_->detour.has_value();
}

const StoreFloor* CustomerSteering::FloorUnder(engine::Vec3 position) const {
  for (const engine::Ref<StoreFloor>& floor : floors_) {
    if (floor && floor->grid().Covers(position)) return floor.get();
  }
  return nullptr;
}

void CustomerSteering::WalkStraight(Pedestrian& walker) {
  walker.detour.reset();
  path_.clear();
}

void CustomerSteering::Forget(Pedestrian& walker) {
  WalkStraight(walker);
  plannedTarget_ = {};
  plannedFloor_ = nullptr;
  straightOn_ = false;
}

void CustomerSteering::Update() {
  Pedestrian* walker = walker_.get();
  if (!walker) return;
  if (walker->walkSpeed <= 0.0f || walker->rotationSpeed <= 0.0f || !walker->target) {
    Forget(*walker);
    return;
  }
  const engine::Vec3 at = transform().position();
  const StoreFloor* floor = FloorUnder(at);
  if (!floor) {
    Forget(*walker);
    return;
  }
  const engine::Vec3 goal = walker->target->transform().position();
  if (walker->target != plannedTarget_ || floor != plannedFloor_ ||
      floor->layoutVersion != plannedVersion_ || FlatDistance(goal, plannedGoal_) > kGoalMoved) {
    Forget(*walker);
    plannedTarget_ = walker->target;
    plannedFloor_ = floor;
    plannedVersion_ = floor->layoutVersion;
    plannedGoal_ = goal;
  }
  replanIn_ -= time().deltaTime();
  const StoreFloorGrid& grid = floor->grid();
  if (straightOn_ || !grid.Blocked(at, goal)) {
    WalkStraight(*walker);
    return;
  }
  if (path_.empty() || (replanIn_ <= 0.0f && grid.Blocked(at, path_.front()))) {
    path_ = grid.FindPath(at, goal);
    replanIn_ = kReplanSeconds;
  }
  // Points reached, and points in sight past the next one, are done with.
  const float reach = ReachRadius(*walker);
  while (!path_.empty() && FlatDistance(at, path_.front()) < reach) path_.erase(path_.begin());
  while (path_.size() >= 2 && !grid.Blocked(at, path_[1])) path_.erase(path_.begin());
  if (path_.empty()) {
    straightOn_ = true;
    walker->detour.reset();
    return;
  }
  walker->detour = path_.front();
}

}  // namespace game
