#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Object.h"
#include "engine/time/Routine.h"
#include "engine/time/RoutineHandle.h"

namespace engine {

class Clock;

// The routines of one scene. Resumes them between frame phases, only ever on the main thread.
class RoutineScheduler {
 public:
  explicit RoutineScheduler(const Clock* clock) : clock_(clock) {}
  ~RoutineScheduler();
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;

  // Runs the routine at once up to its first wait. The owner is the component whose
  // deactivation or destruction ends it.
  RoutineHandle Start(ObjectId owner, Routine routine);
  // Ends a routine; its pending step never runs. A routine may stop itself.
  void Stop(RoutineHandle handle);
  void StopAllOf(ObjectId owner);
  bool IsRunning(RoutineHandle handle) const;

  // Frame step 4: every routine whose wait is over (timed, next frame, until) resumes.
  void ResumeDue();
  // Frame step 7: routines waiting for the end of the frame resume.
  void ResumeEndOfFrame();

  std::size_t liveCount() const { return live_; }
  double now() const;
  std::uint64_t frame() const;

 private:
  struct Entry {
    Routine::Handle handle;
    ObjectId owner;
    std::uint32_t generation = 1;
    bool running = false;  // inside resume(): destroying it now would pull the stack away
    bool stopped = false;
  };

  bool Ready(const Routine::promise_type& p, bool endOfFrame) const;
  void Resume(std::uint32_t slot);
  void Release(std::uint32_t slot);

  const Clock* clock_;
  std::vector<Entry> entries_;
  std::vector<std::uint32_t> free_;
  std::vector<RoutineHandle> endOfFrameBatch_;
  std::size_t live_ = 0;
};

}  // namespace engine
