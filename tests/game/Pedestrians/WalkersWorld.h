#pragma once

#include <optional>

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Scene.h"
#include "game/Pedestrians/Pedestrian.h"
#include "game/Pedestrians/PedestrianManager.h"
#include "game/Pedestrians/PedestrianSpawner.h"
#include "game/Pedestrians/Waypoint.h"

namespace game::pedestrianstest {

// A straight walkway along +x: kWaypoints waypoints kSpacing apart from x = 0, each linked to
// its neighbours (the first has no previous one, the last no next one).
inline constexpr int kWaypoints = 20;
inline constexpr float kSpacing = 4.0f;
inline constexpr float kWalkSpeed = 2.0f;

struct WalkersSetup {
  int limit = 40;
  SpawnType spawnType = SpawnType::SPAWNER;
  float timeDelay = 1.0f;
  // A spawn zone 18 m along x (five waypoints) centred here, moving like the player does.
  std::optional<engine::Vec3> zoneAt;
};

// A level of just the walkers: the manager with one plain walker template, the walkway, and
// the spawn zone when asked for. Frames are 1/60 s; random numbers are seeded.
class WalkersWorld {
 public:
  explicit WalkersWorld(WalkersSetup setup = {}, std::uint64_t seed = 1);

  engine::Application& app() { return app_; }
  engine::Scene& scene() { return *app_.scene(); }
  void Step(int frames = 1) { app_.Step(frames); }
  void Seconds(float seconds) { Step(static_cast<int>(seconds * 60.0f + 0.5f)); }

  PedestrianManager& manager();
  Waypoint& waypoint(int index);
  engine::GameObject& zone();
  PedestrianSpawner& spawner() { return *zone().GetComponent<PedestrianSpawner>(); }
  std::vector<Pedestrian*> walkers() { return scene().FindObjectsOfType<Pedestrian>(); }
  // The index of the waypoint whose object `walker` heads for, or -1.
  int TargetIndex(const Pedestrian& walker);

 private:
  engine::Application app_;
};

}  // namespace game::pedestrianstest
