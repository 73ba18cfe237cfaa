/*
 * Runs the per-frame work of registered walkers and managers from two lists of pointers it does
 * not own. Components add themselves when enabled and must remove themselves when disabled, or a
 * dangling pointer would stay behind.
 */
#include "game/Pedestrians/WalkerSystem.h"

#include <algorithm>

#include "engine/time/Clock.h"
#include "game/Pedestrians/Pedestrian.h"
#include "game/Pedestrians/PedestrianManager.h"

namespace game {
namespace {

template <class T>
bool Runnable(const T* item) {
  // The null test comes first because entries removed earlier in the same pass are blank.
  return item && item->started() && !item->destroying();
}

}  // namespace

WalkerSystem::WalkerSystem(engine::Scene& scene) : clock_(scene.services().clock) {}

void WalkerSystem::Add(Pedestrian& walker) {
  walkers_.push_back(&walker);
}

void WalkerSystem::Remove(Pedestrian& walker) {
  Drop(walkers_, walker);
}

void WalkerSystem::Add(PedestrianManager& manager) {
  managers_.push_back(&manager);
}

void WalkerSystem::Remove(PedestrianManager& manager) {
  Drop(managers_, manager);
}

template <class T>
void WalkerSystem::Drop(std::vector<T*>& list, T& item) {
  const auto found = std::find(list.begin(), list.end(), &item);
  if (found == list.end()) return;
  // Erasing during a pass would shift later entries down: with entry 2 removed while it runs, the
  // old entry 3 would be skipped.
  if (running_) {
    *found = nullptr;
  } else {
    list.erase(found);
  }
}

void WalkerSystem::OnUpdate() {
  if (!clock_) return;
  const float dt = clock_->deltaTime();
  running_ = true;
  // Joiners during the pass (walkers a timer creates) are not started yet: the counts are
  // taken first, and the lists may grow meanwhile.
  const std::size_t managers = managers_.size();
  // Indexed rather than iterated, since an Add during the pass may reallocate the vector and
  // invalidate iterators.
  for (std::size_t i = 0; i < managers; ++i) {
    if (Runnable(managers_[i])) managers_[i]->CountDown(dt);
  }
  // Walkers just added by a timer fall inside this count; the started() test in Runnable is what
  // holds them back this frame.
  const std::size_t walkers = walkers_.size();
  for (std::size_t i = 0; i < walkers; ++i) {
    if (Runnable(walkers_[i])) walkers_[i]->Walk(dt);
  }
  running_ = false;
  std::erase(managers_, nullptr);
  std::erase(walkers_, nullptr);
}

}  // namespace game
