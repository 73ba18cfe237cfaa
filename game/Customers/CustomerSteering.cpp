#include "game/Customers/CustomerSteering.h"

#include <algorithm>
#include <cmath>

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

using engine::Vec2;
using engine::Vec3;

// A target that moved this far is a new goal.
constexpr float kGoalMoved = 0.25f;
// A path that went out of sight (the walker swung wide of a corner) is replaced at most this
// often: planning is the dear part.
constexpr float kReplanSeconds = 0.25f;
constexpr float kReachedAtLeast = 0.3f;
// Side-steps: bodies this far ahead count, and are passed this far from their centre.
constexpr float kLookAhead = 1.0f;
constexpr float kPassWide = 0.75f;
constexpr float kPassBeyond = 0.3f;
// Someone standing at or near the walker's own target is where it is meant to go (a busy
// shelf's waiting customers stand on its point).
constexpr float kNearGoal = 1.0f;
constexpr float kSlower = 0.9f;  // of the walker's speed

Vec2 Flat(Vec3 p) {
  return {p.x, p.z};
}

float FlatDistance(Vec3 a, Vec3 b) {
  return glm::length(Flat(a) - Flat(b));
}

float Speed(const Pedestrian& walker) {
  return walker.movementType == MovementType::WALK ? walker.walkSpeed : walker.runSpeed;
}

// A walker turning by the blend rule circles a point at about 2 v / (pi k); anything closer
// than that it may never reach.
float ReachRadius(const Pedestrian& walker) {
  return std::max(kReachedAtLeast, 2.0f * Speed(walker) / walker.rotationSpeed);
}

}  // namespace

void CustomerSteering::Start() {
  walker_ = gameObject().GetComponent<Pedestrian>();
  for (StoreFloor* floor : scene().FindObjectsOfType<StoreFloor>()) floors_.emplace_back(floor);
}

void CustomerSteering::OnDisable() {
  Forget();
  MoveTo(nullptr);
}

bool CustomerSteering::HasDetour() const {
  return walker_ && walker_->detour.has_value();
}

StoreFloor* CustomerSteering::FloorUnder(Vec3 position) const {
  for (const engine::Ref<StoreFloor>& floor : floors_) {
    if (floor && floor->grid().Covers(position)) return floor.get();
  }
  return nullptr;
}

void CustomerSteering::MoveTo(StoreFloor* floor) {
  if (standingOn_.get() == floor) return;
  if (walker_ && standingOn_) standingOn_->Leave(*walker_);
  if (walker_ && floor) floor->Enter(*walker_);
  standingOn_ = floor;
}

void CustomerSteering::Forget() {
  if (walker_) walker_->detour.reset();
  path_.clear();
  plannedTarget_ = {};
  plannedFloor_ = nullptr;
  straightOn_ = false;
}

void CustomerSteering::Update() {
  Pedestrian* walker = walker_.get();
  if (!walker) return;
  const Vec3 at = transform().position();
  StoreFloor* floor = FloorUnder(at);
  MoveTo(floor);
  if (!floor || Speed(*walker) <= 0.0f || walker->rotationSpeed <= 0.0f || !walker->target) {
    Forget();
    return;
  }
  const Vec3 goal = walker->target->transform().position();
  if (walker->target != plannedTarget_ || floor != plannedFloor_ ||
      floor->layoutVersion != plannedVersion_ || FlatDistance(goal, plannedGoal_) > kGoalMoved) {
    Forget();
    plannedTarget_ = walker->target;
    plannedFloor_ = floor;
    plannedVersion_ = floor->layoutVersion;
    plannedGoal_ = goal;
  }
  replanIn_ -= time().deltaTime();
  const std::optional<Vec3> way = WayRound(*floor, at, goal);
  const std::optional<Vec3> step = SideStep(*floor, at, goal);
  walker->detour = step ? step : way;
}

std::optional<Vec3> CustomerSteering::WayRound(const StoreFloor& floor, Vec3 at, Vec3 goal) {
  const StoreFloorGrid& grid = floor.grid();
  if (straightOn_ || !grid.Blocked(at, goal)) {
    path_.clear();
    return std::nullopt;
  }
  if (path_.empty() || (replanIn_ <= 0.0f && grid.Blocked(at, path_.front()))) {
    path_ = grid.FindPath(at, goal);
    replanIn_ = kReplanSeconds;
  }
  // Points reached, and points in sight past the next one, are done with.
  const float reach = ReachRadius(*walker_);
  while (!path_.empty() && FlatDistance(at, path_.front()) < reach) path_.erase(path_.begin());
  while (path_.size() >= 2 && !grid.Blocked(at, path_[1])) path_.erase(path_.begin());
  if (path_.empty()) {
    straightOn_ = true;
    return std::nullopt;
  }
  return path_.front();
}

std::optional<Vec3> CustomerSteering::SideStep(const StoreFloor& floor, Vec3 at, Vec3 goal) const {
  const Pedestrian& walker = *walker_;
  const Vec3 forward = transform().forward();
  const Vec2 ahead = glm::length(Flat(forward)) > 0.0f ? glm::normalize(Flat(forward)) : Vec2(0);
  const Vec2 right{ahead.y, -ahead.x};
  for (const engine::Ref<Pedestrian>& body : floor.bodies()) {
    const Pedestrian* other = body.get();
    if (!other || other == &walker || Speed(*other) >= Speed(walker) * kSlower) continue;
    const Vec3 there = other->transform().position();
    if (FlatDistance(there, goal) < kNearGoal) continue;
    const Vec2 d = Flat(there) - Flat(at);
    const float along = glm::dot(d, ahead);
    const float across = glm::dot(d, right);
    if (along <= 0.0f || along > kLookAhead ||
        std::abs(across) >= 2.0f * StoreFloorGrid::kBodyRadius) {
      continue;
    }
    // Pass on the side the walker is already on; the other one if the floor has no room.
    const float side = across >= 0.0f ? -1.0f : 1.0f;
    for (const float way : {side, -side}) {
      const Vec2 beside = Flat(there) + right * (way * kPassWide) + ahead * kPassBeyond;
      const Vec3 point{beside.x, at.y, beside.y};
      if (floor.grid().IsFree(point) && !floor.grid().Blocked(at, point)) return point;
    }
  }
  return std::nullopt;
}

}  // namespace game
