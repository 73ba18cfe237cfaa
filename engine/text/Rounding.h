#pragma once

#include <cmath>
#include <limits>

namespace engine {

// Nearest whole number, ties to the even neighbour (2.5 -> 2, 3.5 -> 4, -2.5 -> -2), as a
// double so any magnitude is kept. x - floor(x) is exact, so values just below a half such as
// 0.49999999999999994 are never pushed up. NaN and infinities come back unchanged.
inline double RoundHalfToEvenValue(double x) {
  if (!std::isfinite(x)) return x;
  const double below = std::floor(x);
  const double fraction = x - below;
  if (fraction < 0.5) return below;
  if (fraction > 0.5) return below + 1.0;
  return std::fmod(below, 2.0) == 0.0 ? below : below + 1.0;
}

// As above, saturated to the range of long long; NaN gives 0.
inline long long RoundHalfToEven(double x) {
  constexpr double kTwoTo63 = 9223372036854775808.0;
  if (std::isnan(x)) return 0;
  const double rounded = RoundHalfToEvenValue(x);
  if (rounded >= kTwoTo63) return std::numeric_limits<long long>::max();
  if (rounded < -kTwoTo63) return std::numeric_limits<long long>::min();
  return static_cast<long long>(rounded);
}

}  // namespace engine
