#pragma once

#include <cstdint>

namespace engine {

// Frame time. deltaTime is the real frame time times the time scale (or the fixed step inside
// fixed updates); waits and delayed calls count scaled time, so a scale of 0 suspends them.
class Clock {
 public:
  static constexpr float kFixedDeltaTime = 0.02f;  // 50 Hz
  // A long stall (a debugger, a slow load) counts as this much at most, so the fixed steps
  // cannot spiral.
  static constexpr float kMaxDeltaTime = 1.0f / 3.0f;

  void BeginFrame(float realDeltaSeconds);
  // Fixed steps the accumulated scaled time needs this frame; each call consumes one.
  bool TakeFixedStep();

  float deltaTime() const { return inFixedStep_ ? kFixedDeltaTime : deltaTime_; }
  float unscaledDeltaTime() const { return unscaledDeltaTime_; }
  float fixedDeltaTime() const { return kFixedDeltaTime; }
  // How far the scaled time is past the last fixed step, in steps: 0 just after one, below 1.
  float fixedStepFraction() const;
  double time() const { return inFixedStep_ ? fixedTime_ : time_; }
  double unscaledTime() const { return unscaledTime_; }
  std::uint64_t frameCount() const { return frameCount_; }

  float timeScale() const { return timeScale_; }
  void SetTimeScale(float scale) { timeScale_ = scale < 0.0f ? 0.0f : scale; }

  void SetInFixedStep(bool inFixedStep) { inFixedStep_ = inFixedStep; }

 private:
  float timeScale_ = 1.0f;
  float deltaTime_ = 0.0f;
  float unscaledDeltaTime_ = 0.0f;
  double time_ = 0.0;
  double unscaledTime_ = 0.0;
  double fixedTime_ = 0.0;
  std::uint64_t frameCount_ = 0;
  bool inFixedStep_ = false;
};

}  // namespace engine
