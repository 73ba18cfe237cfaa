#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class Clock;
class Component;
struct Operation;

// Delayed calls by name of one scene: a registered operation run once after a delay, or
// repeatedly at an interval, in scaled time. Due calls run in frame step 4.
class InvokeScheduler {
 public:
  explicit InvokeScheduler(const Clock* clock) : clock_(clock) {}

  // interval < 0 runs once. An interval shorter than a frame runs once per frame.
  void Schedule(Component& target, const Operation& operation, float delay, float interval);
  void Cancel(ObjectId target);
  void Cancel(ObjectId target, std::string_view operation);
  bool IsPending(ObjectId target) const;
  bool IsPending(ObjectId target, std::string_view operation) const;

  void RunDue();

  std::size_t pendingCount() const { return calls_.size(); }

 private:
  struct Call {
    ObjectId target;
    const Operation* operation;
    double due;
    float interval;
    bool cancelled = false;
  };

  double now() const;

  const Clock* clock_;
  std::vector<Call> calls_;
};

}  // namespace engine
