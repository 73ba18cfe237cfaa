/*
 * Measures time in SDL counter ticks: Lap moves its own mark, while ElapsedMs keeps counting from
 * construction.
 */
#include "engine/platform/FrameTimer.h"

#include <SDL.h>

namespace engine {

FrameTimer::FrameTimer()
    : start_(SDL_GetPerformanceCounter()),
      last_(start_),
      ticksPerSecond_(static_cast<double>(SDL_GetPerformanceFrequency())) {}

float FrameTimer::Lap() {
  const std::uint64_t now = SDL_GetPerformanceCounter();
  // Subtracting whole ticks before converting keeps short laps exact however large the counter is.
  const double seconds = static_cast<double>(now - last_) / ticksPerSecond_;
  last_ = now;
  return static_cast<float>(seconds);
}

double FrameTimer::ElapsedMs() const {
  return static_cast<double>(SDL_GetPerformanceCounter() - start_) * 1000.0 / ticksPerSecond_;
}

}  // namespace engine
