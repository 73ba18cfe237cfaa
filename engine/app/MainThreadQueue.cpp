/*
 * Takes work from other threads under a lock and runs it in posting order on the caller's thread.
 */
#include "engine/app/MainThreadQueue.h"

namespace engine {

void MainThreadQueue::Post(std::function<void()> work) {
  std::lock_guard lock(mutex_);
  pending_.push_back(std::move(work));
}

void MainThreadQueue::RunPending() {
  std::vector<std::function<void()>> batch;
  {
    std::lock_guard lock(mutex_);
    batch.swap(pending_);
  }
  // Runs unlocked, so work may itself call Post without deadlocking.
  for (auto& work : batch) work();
}

}  // namespace engine
