/*
 * Owns started routines in reusable slots and resumes them when their recorded wait is over.
 * Start, ResumeDue and ResumeEndOfFrame all go through Resume, which runs a routine to its next
 * wait and releases the slot if it finished or was stopped meanwhile. Each release raises the
 * slot's generation, which makes older handles to it stale. Resumed code may start or stop
 * routines, so entries_ can grow or change under any resume.
 */
#include "engine/time/RoutineScheduler.h"

#include "engine/time/Clock.h"

namespace engine {

RoutineScheduler::~RoutineScheduler() {
  for (Entry& e : entries_) {
    if (e.handle) e.handle.destroy();
  }
}

double RoutineScheduler::now() const {
  return clock_ ? clock_->time() : 0.0;
}

std::uint64_t RoutineScheduler::frame() const {
  return clock_ ? clock_->frameCount() : 0;
}

RoutineHandle RoutineScheduler::Start(ObjectId owner, Routine routine) {
  Routine::Handle h = routine.Release();
  if (!h) return {};
  // Set before the first resume, because the awaitables read the clock through it.
  h.promise().scheduler = this;
  std::uint32_t slot;
  if (free_.empty()) {
    slot = static_cast<std::uint32_t>(entries_.size());
    entries_.push_back(Entry{});
  } else {
    slot = free_.back();
    free_.pop_back();
  }
  Entry& e = entries_[slot];
  e.handle = h;
  e.owner = owner;
  e.stopped = false;
  ++live_;
  // Built before Resume, which may release the slot or grow entries_ and leave e dangling. A
  // routine that finishes without waiting thus returns a handle that is already stale.
  const RoutineHandle handle{slot, e.generation};
  Resume(slot);
  return handle;
}

void RoutineScheduler::Stop(RoutineHandle handle) {
  if (handle.slot >= entries_.size()) return;
  Entry& e = entries_[handle.slot];
  // A released slot has no handle and a reused one has a newer generation, so an old handle cannot
  // stop someone else's routine.
  if (!e.handle || e.generation != handle.generation) return;
  if (e.running) {
    e.stopped = true;  // released when its resume returns
  } else {
    Release(handle.slot);
  }
}

void RoutineScheduler::StopAllOf(ObjectId owner) {
  for (std::uint32_t i = 0; i < entries_.size(); ++i) {
    if (entries_[i].handle && entries_[i].owner == owner) Stop({i, entries_[i].generation});
  }
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
  return handle.slot < entries_.size() && entries_[handle.slot].handle &&
         entries_[handle.slot].generation == handle.generation && !entries_[handle.slot].stopped;
}

bool RoutineScheduler::Ready(const Routine::promise_type& p, bool endOfFrame) const {
  // The frame check below is skipped here: a wait for the end of the frame is meant to finish in
  // the frame it began.
  if (endOfFrame) return p.wait == WaitKind::EndOfFrame;
  if (p.waitFrame >= frame()) return false;  // a wait never ends in the frame it began
  switch (p.wait) {
    case WaitKind::Seconds:
      return now() >= p.wakeTime;
    case WaitKind::NextFrame:
      return true;
    case WaitKind::Until:
      return p.until();
    case WaitKind::None:
    case WaitKind::EndOfFrame:
      return false;
  }
  return false;
}

void RoutineScheduler::ResumeDue() {
  // Routines started during this pass wait for the next one.
  const std::size_t count = entries_.size();
  for (std::uint32_t i = 0; i < count; ++i) {
    Entry& e = entries_[i];
    if (e.handle && !e.running && !e.stopped && Ready(e.handle.promise(), false)) Resume(i);
  }
}

void RoutineScheduler::ResumeEndOfFrame() {
  // Taken before resuming: one that waits for the end of the frame again goes next frame.
  endOfFrameBatch_.clear();
  for (std::uint32_t i = 0; i < entries_.size(); ++i) {
    const Entry& e = entries_[i];
    if (e.handle && !e.running && !e.stopped && Ready(e.handle.promise(), true)) {
      // The generation is stored with the slot, so if an earlier routine of the batch stops this
      // one and the slot is reused, IsRunning rejects the entry.
      endOfFrameBatch_.push_back({i, e.generation});
    }
  }
  for (const RoutineHandle& r : endOfFrameBatch_) {
    if (IsRunning(r) && !entries_[r.slot].running) Resume(r.slot);
  }
}

void RoutineScheduler::Resume(std::uint32_t slot) {
  Routine::Handle h = entries_[slot].handle;
  // Cleared before resuming, since the next co_await fills these fields again; clearing them
  // afterwards would erase the new wait.
  h.promise().wait = WaitKind::None;
  h.promise().until = nullptr;
  // While this is set, Stop only marks the entry, as destroying a coroutine that is not suspended
  // is undefined.
  entries_[slot].running = true;
  h.resume();
  // entries_ may have grown during resume(): index again.
  Entry& e = entries_[slot];
  e.running = false;
  if (h.done() || e.stopped) Release(slot);
}

void RoutineScheduler::Release(std::uint32_t slot) {
  Entry& e = entries_[slot];
  e.handle.destroy();
  e.handle = {};
  e.stopped = false;
  // Generation 0 marks an empty handle, so the counter skips it when it wraps.
  if (++e.generation == 0) e.generation = 1;
  free_.push_back(slot);
  --live_;
}

}  // namespace engine
