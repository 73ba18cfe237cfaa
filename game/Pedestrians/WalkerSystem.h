#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/Scene.h"

namespace engine {
class Clock;
}

namespace game {

class Pedestrian;
class PedestrianManager;

// Walks every enabled walker and counts down the pedestrian managers' AUTO timers once a frame,
// in the scene systems' update hook (after Update): a dense list each, instead of one Update
// call per component. Walkers and managers join while enabled and take part once started;
// the timers run first, so a walker they create walks from the next frame on.
class WalkerSystem : public engine::SceneSystem {
 public:
  explicit WalkerSystem(engine::Scene& scene);

  void Add(Pedestrian& walker);
  void Remove(Pedestrian& walker);
  void Add(PedestrianManager& manager);
  void Remove(PedestrianManager& manager);

  void OnUpdate() override;

  std::size_t walkerCount() const { return walkers_.size(); }

 private:
  template <class T>
  void Drop(std::vector<T*>& list, T& item);

  const engine::Clock* clock_;
  std::vector<Pedestrian*> walkers_;
  std::vector<PedestrianManager*> managers_;
  bool running_ = false;  // entries removed meanwhile are nulled, and compacted after
};

}  // namespace game
