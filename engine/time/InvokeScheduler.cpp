/*
 * Holds delayed calls in a flat list that RunDue walks once per pass, comparing each due time with
 * the clock. Cancelling only marks an entry, and marked entries are erased at the end of RunDue.
 * That keeps indices valid while an operation schedules or cancels calls in the middle of the
 * pass.
 */
#include "engine/time/InvokeScheduler.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/time/Clock.h"

namespace engine {

double InvokeScheduler::now() const {
  return clock_ ? clock_->time() : 0.0;
}

void InvokeScheduler::Schedule(Component& target, const Operation& operation, float delay,
                               float interval) {
  // A negative delay counts as 0. The operation is kept by pointer, so it must outlive the entry.
  calls_.push_back({target.handle(), &operation, now() + std::max(0.0f, delay), interval});
}

void InvokeScheduler::Cancel(ObjectId target) {
  for (Call& c : calls_) {
    if (c.target == target) c.cancelled = true;
  }
}

void InvokeScheduler::Cancel(ObjectId target, std::string_view operation) {
  for (Call& c : calls_) {
    if (c.target == target && c.operation->name == operation) c.cancelled = true;
  }
}

bool InvokeScheduler::IsPending(ObjectId target) const {
  return std::any_of(calls_.begin(), calls_.end(),
                     [&](const Call& c) { return !c.cancelled && c.target == target; });
}

bool InvokeScheduler::IsPending(ObjectId target, std::string_view operation) const {
  return std::any_of(calls_.begin(), calls_.end(), [&](const Call& c) {
    return !c.cancelled && c.target == target && c.operation->name == operation;
  });
}

void InvokeScheduler::RunDue() {
  const double t = now();
  // Calls scheduled by the calls run here wait for the next pass.
  const std::size_t count = calls_.size();
  for (std::size_t i = 0; i < count; ++i) {
    if (calls_[i].cancelled || calls_[i].due > t) continue;
    auto* target = static_cast<Component*>(Object::Resolve(calls_[i].target));
    if (!target) {
      // The target no longer exists, so even a repeating call ends here.
      calls_[i].cancelled = true;
      continue;
    }
    const Operation& operation = *calls_[i].operation;
    if (calls_[i].interval < 0.0f) {
      // Marked before the call, so IsPending no longer reports this entry while the operation
      // runs, and the operation can schedule itself anew.
      calls_[i].cancelled = true;
    } else {
      // Repeats keep their rhythm but missed ones are dropped. With due 2.0 and t 2.1, an interval
      // of 0.5 gives 2.5; an interval of 0.05 would give 2.05, already past, so the call becomes
      // due just after t.
      calls_[i].due = std::max(calls_[i].due + calls_[i].interval, t + 1e-9);
    }
    operation.Call(*target, {});  // may append to calls_: nothing held across it
  }
  std::erase_if(calls_, [](const Call& c) { return c.cancelled; });
}

}  // namespace engine
