/*
 * Hands batches to one worker thread and blocks the caller until the batch has run. mutex_ guards
 * the batch and both flags, and busy_ marks a batch not yet finished. Run must not be called from
 * a callback, which would then wait for itself.
 */
#include "packages/ads/CallbackThread.h"

namespace ads {

CallbackThread::CallbackThread() : thread_([this] { Loop(); }) {}

CallbackThread::~CallbackThread() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_one();
  thread_.join();
}

void CallbackThread::Run(std::vector<std::function<void()>> batch) {
  if (batch.empty()) return;
  std::unique_lock lock(mutex_);
  batch_ = std::move(batch);
  busy_ = true;
  wake_.notify_one();
  done_.wait(lock, [this] { return !busy_; });
}

void CallbackThread::Loop() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return busy_ || stopping_; });
    if (!busy_) return;
    std::vector<std::function<void()>> batch;
    batch.swap(batch_);
    lock.unlock();
    for (auto& callback : batch) callback();
    lock.lock();
    // The caller cannot go on until the next wait frees the mutex, so the batch and whatever its
    // callbacks captured are destroyed before Run returns.
    busy_ = false;
    done_.notify_one();
  }
}

}  // namespace ads
