/*
 * Checks rounding with ties to the even neighbour, once into a long long, where out-of-range input
 * saturates and NaN becomes 0, and once as a floating-point value, which has no such limits.
 */
#include "engine/text/Rounding.h"

#include <gtest/gtest.h>

#include <limits>

namespace engine {
namespace {

TEST(Rounding, HalfToEven) {
  struct Case {
    double value;
    long long expected;
  };
  constexpr long long kMax = std::numeric_limits<long long>::max();
  constexpr long long kMin = std::numeric_limits<long long>::min();
  // 2.5 lies halfway and goes to the even 2, while 3.5 goes to 4. The values a hair off a half
  // catch an implementation that adds 0.5 and truncates: 0.49999999999999994 + 0.5 already rounds
  // up to 1.0.
  const Case cases[] = {
      {0.0, 0},
      {0.5, 0},
      {1.5, 2},
      {2.5, 2},
      {3.5, 4},
      {-0.5, 0},
      {-2.5, -2},
      {-3.5, -4},
      {2.4999999999999996, 2},
      {2.5000000000000004, 3},
      {0.49999999999999994, 0},
      {-0.49999999999999994, 0},
      {-1.2, -1},
      {-1.7, -2},
      {4503599627370497.0, 4503599627370497},  // 2^52 + 1: no fraction bits left
      {-9223372036854775808.0, kMin},
      {1e300, kMax},
      {-1e300, kMin},
      {std::numeric_limits<double>::infinity(), kMax},
      {std::numeric_limits<double>::quiet_NaN(), 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(RoundHalfToEven(c.value), c.expected);
  }
  EXPECT_EQ(RoundHalfToEven(2.5f), 2);
  EXPECT_EQ(RoundHalfToEven(3.5f), 4);
}

TEST(Rounding, ValueKeepsMagnitudesBeyondLongLong) {
  EXPECT_EQ(RoundHalfToEvenValue(1e20), 1e20);
  EXPECT_EQ(RoundHalfToEvenValue(-2.5), -2.0);
  EXPECT_TRUE(std::isnan(RoundHalfToEvenValue(std::numeric_limits<double>::quiet_NaN())));
}

}  // namespace
}  // namespace engine
