#pragma once

#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <utility>

namespace engine {

class RoutineScheduler;

enum class WaitKind : std::uint8_t { None, Seconds, NextFrame, EndOfFrame, Until };

// A timed routine: a C++20 coroutine that waits in scaled game time or for frames. Create one
// by calling a function returning Routine, then hand it to Component::StartRoutine.
class Routine {
 public:
  struct promise_type {
    Routine get_return_object() {
      return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
    }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();

    // Frames come from a pool: a routine per customer per shelf must not hit the heap.
    static void* operator new(std::size_t size);
    static void operator delete(void* frame, std::size_t size);

    RoutineScheduler* scheduler = nullptr;
    WaitKind wait = WaitKind::None;
    std::uint64_t waitFrame = 0;  // frame the wait began in
    double wakeTime = 0.0;
    std::function<bool()> until;
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    if (this != &other) {
      if (handle_) handle_.destroy();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  ~Routine() {
    if (handle_) handle_.destroy();
  }

  Handle Release() { return std::exchange(handle_, {}); }

 private:
  explicit Routine(Handle handle) : handle_(handle) {}
  Handle handle_;
};

// co_await WaitForSeconds{0.5f}: resumes in the first frame at least that much scaled time
// later (never in the frame it began).
struct WaitForSeconds {
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept;
  void await_resume() const noexcept {}
};

// co_await NextFrame{}: resumes after the updates of the next frame.
struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept;
  void await_resume() const noexcept {}
};

// co_await EndOfFrame{}: resumes at the end of this frame, after rendering.
struct EndOfFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept;
  void await_resume() const noexcept {}
};

// co_await Until{pred}: continues at once when pred holds, else checks it once a frame.
struct Until {
  std::function<bool()> predicate;
  bool await_ready() const { return predicate(); }
  void await_suspend(Routine::Handle h);
  void await_resume() const noexcept {}
};

}  // namespace engine
