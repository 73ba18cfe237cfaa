#include "packages/vehicle/Gearbox.h"

#include <gtest/gtest.h>

#include <cmath>

namespace vehicle {
namespace {

constexpr float kKmh = 1.0f / 3.6f;

// With the default ratios and 0.32 m wheels, 5000 rpm is 44 km/h in first, 74 in second and
// 110 in third; 2200 rpm is 32 km/h in second and 49 in third.
TEST(Gearbox, ChoosesTheGearForTheSpeedAndKeepsItBetweenTheShiftPoints) {
  struct Step {
    float speed_kmh;
    bool reverse;
    int gear;
  };
  const Step drive[] = {
      {0.0f, false, 1},
      {40.0f, false, 1},
      {50.0f, false, 2},
      {80.0f, false, 3},
      {115.0f, false, 4},
      {70.0f, false, 4},
      {60.0f, false, 3},
      {45.0f, false, 2},
      {35.0f, false, 2},
      {20.0f, false, 1},
      {0.0f, true, Gearbox::kReverse},
      {-15.0f, true, Gearbox::kReverse},
      {0.0f, false, 1},
      {90.0f, false, 3},  // a jump in speed takes every gear on the way
  };
  Gearbox box;
  for (const Step& step : drive) {
    box.Update(step.speed_kmh * kKmh, step.reverse);
    EXPECT_EQ(box.gear(), step.gear) << "at " << step.speed_kmh << " km/h";
  }
}

TEST(Gearbox, DoesNotHuntAroundAShiftPoint) {
  Gearbox box;
  box.Update(46.0f * kKmh, false);
  ASSERT_EQ(box.gear(), 2);
  for (int i = 0; i < 40; ++i) {
    box.Update((44.0f + ((i % 2) != 0 ? 2.0f : -2.0f)) * kKmh, false);
    EXPECT_EQ(box.gear(), 2);
  }
}

TEST(Gearbox, RevsFollowTheSpeedInTheGearAndNeverDropBelowIdle) {
  Gearbox box;
  EXPECT_FLOAT_EQ(box.Rpm(0.0f), Gearbox::kIdleRpm);
  box.Update(60.0f * kKmh, false);
  const float second = box.Rpm(60.0f * kKmh);
  EXPECT_GT(second, Gearbox::kDownshiftRpm);
  EXPECT_LT(second, Gearbox::kUpshiftRpm);
  EXPECT_NEAR(box.Rpm(-60.0f * kKmh), second, 1e-3f) << "backwards turns it as fast";
  box.Update(std::nanf(""), false);
  EXPECT_EQ(box.gear(), 2) << "nonsense changes nothing";
  EXPECT_FLOAT_EQ(box.Rpm(std::nanf("")), Gearbox::kIdleRpm);
}

}  // namespace
}  // namespace vehicle
