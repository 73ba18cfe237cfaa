#pragma once

#include <cstdint>

namespace engine {

// Seedable source of random numbers; the same seed gives the same sequence on every machine.
class Random {
 public:
  explicit Random(std::uint64_t seed = 1) { Seed(seed); }
  void Seed(std::uint64_t seed);

  // Uniform in [minInclusive, maxExclusive); returns minInclusive when the range is empty.
  int Range(int minInclusive, int maxExclusive);
  // Uniform in [minInclusive, maxInclusive].
  float Range(float minInclusive, float maxInclusive);
  // Uniform in [0, 1).
  float Value();

 private:
  std::uint64_t Next();
  std::uint64_t state_[4];
};

}  // namespace engine
