#include "engine/time/Clock.h"

#include <algorithm>

namespace engine {

void Clock::BeginFrame(float realDeltaSeconds) {
  unscaledDeltaTime_ = std::clamp(realDeltaSeconds, 0.0f, kMaxDeltaTime);
  deltaTime_ = unscaledDeltaTime_ * timeScale_;
  unscaledTime_ += unscaledDeltaTime_;
  time_ += deltaTime_;
  ++frameCount_;
}

bool Clock::TakeFixedStep() {
  // A small tolerance keeps float noise from dropping a step at exact multiples.
  if (fixedTime_ + kFixedDeltaTime > time_ + 1e-6) return false;
  fixedTime_ += kFixedDeltaTime;
  return true;
}

float Clock::fixedStepFraction() const {
  const double ahead = (time_ - fixedTime_) / kFixedDeltaTime;
  return static_cast<float>(std::clamp(ahead, 0.0, 1.0));
}

}  // namespace engine
