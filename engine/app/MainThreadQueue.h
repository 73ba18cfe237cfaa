#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace engine {

// Work finished on another thread (an SDK stand-in's callback) is posted here and run on the
// main thread in frame step 4, never in parallel with game code.
class MainThreadQueue {
 public:
  void Post(std::function<void()> work);
  // Runs what was posted before the call; work posted while running waits for the next frame.
  void RunPending();

 private:
  std::mutex mutex_;
  std::vector<std::function<void()>> pending_;
};

}  // namespace engine
