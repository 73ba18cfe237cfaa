/*
 * Supplies the memory for routine frames and the suspending half of each awaitable. Suspending
 * does not schedule anything: it records in the promise what the routine waits for and since which
 * frame, and RoutineScheduler polls those fields to decide when to resume. The scheduler pointer
 * must be set in the promise before the first resume, or frame and time are taken as 0.
 */
#include "engine/time/Routine.h"

#include <array>
#include <memory>
#include <new>
#include <vector>

#include "engine/log/Log.h"
#include "engine/time/RoutineScheduler.h"

namespace engine {
namespace {

// Free lists of routine frames in 64-byte size classes; larger frames use the heap. Frames
// are recycled, never returned, since the routine count of a level is bounded.
class FramePool {
 public:
  static constexpr std::size_t kGranule = 64;
  static constexpr std::size_t kClasses = 32;  // up to 2 KiB
  static constexpr std::size_t kBlocksPerChunk = 32;

  void* Allocate(std::size_t size) {
    // Rounds up to whole granules: 64 bytes give class 1, 65 give class 2. Class c uses list c -
    // 1.
    const std::size_t cls = (size + kGranule - 1) / kGranule;
    if (cls == 0 || cls > kClasses) return ::operator new(size);
    auto& list = free_[cls - 1];
    if (list.empty()) Refill(cls);
    void* block = list.back();
    list.pop_back();
    return block;
  }

  // size must be the one given to Allocate, since it alone decides between heap and list and picks
  // the list.
  void Free(void* block, std::size_t size) {
    const std::size_t cls = (size + kGranule - 1) / kGranule;
    if (cls == 0 || cls > kClasses) {
      ::operator delete(block);
      return;
    }
    free_[cls - 1].push_back(block);
  }

 private:
  // Cuts one chunk into equal blocks; class 2 takes 32 blocks of 128 bytes, 4096 in all. chunks_
  // owns the memory, while the free lists hold bare pointers into it.
  void Refill(std::size_t cls) {
    const std::size_t blockSize = cls * kGranule;
    chunks_.push_back(std::make_unique<std::byte[]>(blockSize * kBlocksPerChunk));
    std::byte* base = chunks_.back().get();
    for (std::size_t i = 0; i < kBlocksPerChunk; ++i)
      free_[cls - 1].push_back(base + i * blockSize);
  }

  std::array<std::vector<void*>, kClasses> free_;
  std::vector<std::unique_ptr<std::byte[]>> chunks_;
};

#if defined(__SANITIZE_ADDRESS__)
// Under AddressSanitizer every frame comes from the heap, so use-after-free stays visible.
constexpr bool kUsePool = false;
#else
constexpr bool kUsePool = true;
#endif

// One pool serves all schedulers and has no lock, so frames must be created and destroyed on a
// single thread.
FramePool& Pool() {
  static FramePool pool;
  return pool;
}

}  // namespace

void* Routine::promise_type::operator new(std::size_t size) {
  return kUsePool ? Pool().Allocate(size) : ::operator new(size);
}

void Routine::promise_type::operator delete(void* frame, std::size_t size) {
  if (kUsePool) {
    Pool().Free(frame, size);
  } else {
    ::operator delete(frame);
  }
}

void Routine::promise_type::unhandled_exception() {
  // The exception goes no further. The coroutine then reaches its final suspend point, so the
  // scheduler sees it as done and releases it.
  Log::Error("a timed routine ended with an exception");
}

namespace {

void BeginWait(Routine::Handle h, WaitKind kind) {
  auto& p = h.promise();
  p.wait = kind;
  p.waitFrame = p.scheduler ? p.scheduler->frame() : 0;
}

}  // namespace

void WaitForSeconds::await_suspend(Routine::Handle h) const noexcept {
  BeginWait(h, WaitKind::Seconds);
  auto& p = h.promise();
  // Measured on the scheduler's clock: a wait of 0.5 begun at 10.0 wakes at 10.5.
  p.wakeTime = (p.scheduler ? p.scheduler->now() : 0.0) + static_cast<double>(seconds);
}

void NextFrame::await_suspend(Routine::Handle h) const noexcept {
  BeginWait(h, WaitKind::NextFrame);
}

void EndOfFrame::await_suspend(Routine::Handle h) const noexcept {
  BeginWait(h, WaitKind::EndOfFrame);
}

void Until::await_suspend(Routine::Handle h) {
  BeginWait(h, WaitKind::Until);
  // await_ready has already found the predicate false once; from here the scheduler polls the copy
  // in the promise.
  h.promise().until = std::move(predicate);
}

}  // namespace engine
