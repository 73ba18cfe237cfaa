#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Reflect.h"

namespace engine {
class GameObject;
class Template;
}  // namespace engine

namespace game {

enum class SpawnType { SPAWNER = 0, AUTO = 1 };

// The one pedestrian manager of a scene: the templates, the count against the limit, and in
// AUTO mode a pedestrian at a random waypoint every timeDelay seconds (the scene's WalkerSystem
// counts down while it is enabled).
class PedestrianManager : public engine::Component {
  DK_COMPONENT(PedestrianManager, engine::Component)

 public:
  SpawnType spawnType = SpawnType::SPAWNER;
  float timeDelay = 1.0f;
  float time = 0.0f;
  const engine::Template* waypoint = nullptr;  // for building chains in an editor
  std::vector<const engine::Template*> pedestrians;
  int maxSpawnLimit = 40;
  int curPedestiansSpawned = 0;
  std::vector<engine::Ref<engine::GameObject>> waypointObjects;

  void OnEnable() override;
  void Start() override;
  void OnDisable() override;
  // One frame of the AUTO timer, `dt` scaled seconds.
  void CountDown(float dt);
  // A template drawn uniformly from `pedestrians`; null when there is none.
  const engine::Template* Get_Pedestrian();
};

}  // namespace game
