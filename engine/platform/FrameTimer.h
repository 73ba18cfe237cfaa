#pragma once

#include <cstdint>

namespace engine {

// Real time between frames, from SDL's high-resolution counter.
class FrameTimer {
 public:
  FrameTimer();
  // Seconds since the last lap (or since construction); the clock clamps long ones.
  float Lap();
  // Milliseconds since construction.
  double ElapsedMs() const;

 private:
  std::uint64_t start_;
  std::uint64_t last_;
  double ticksPerSecond_;
};

}  // namespace engine
