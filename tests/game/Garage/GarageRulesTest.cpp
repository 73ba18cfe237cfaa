// The garage's pure rules: levels from progress, prices, the showroom camera's limits and
// easing.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string_view>

#include "game/Garage/GarageRules.h"
#include "game/Garage/OrbitRules.h"

namespace {

using namespace game;

// The index is progress * 6 rounded down: 0.18 * 6 = 1.08 gives 1 and -0.3 * 6 = -1.8 gives -2.
// NaN gives 0, and a huge value is held to a billion, which still fits an int. The name is held to
// its own range, so indexes below 0 read "1.Lvl" and those from 5 up "Max.Lvl".
TEST(GarageRulesTest, ProgressReadsAsALevel) {
  struct Case {
    float progress;
    int index;
    std::string_view name;
  };
  const Case cases[] = {
      {0.0f, 0, "1.Lvl"},
      {1.0f / 6.0f - 0.001f, 0, "1.Lvl"},
      {0.18f, 1, "2.Lvl"},
      {0.5f, 3, "4.Lvl"},
      {0.84f, 5, "Max.Lvl"},
      {1.0f, 6, "Max.Lvl"},
      {-0.3f, -2, "1.Lvl"},
      {std::numeric_limits<float>::quiet_NaN(), 0, "1.Lvl"},
      {1e30f, 1000000000, "Max.Lvl"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(garage::LevelIndex(c.progress), c.index) << c.progress;
    EXPECT_EQ(garage::LevelName(c.progress), c.name) << c.progress;
  }
}

TEST(GarageRulesTest, BuyingEverythingFillsTheBarAndNoMore) {
  float fill = 0.0f;
  // Vehicle 0 and store 0 are owned from the start, so both loops begin at 1. A change to one gain
  // must be balanced by the others, or the total no longer comes to 1.
  for (int v = 1; v < garage::kVehicleCount; ++v) {
    fill = garage::AddLevel(fill, garage::kVehicles[static_cast<std::size_t>(v)].levelGain);
  }
  for (int s = 1; s < garage::kStoreCount; ++s)
    fill = garage::AddLevel(fill, garage::StoreLevelGain(s));
  EXPECT_NEAR(fill, 1.0f, 1e-5f);
  EXPECT_EQ(garage::LevelName(fill), "Max.Lvl");
  // 0.9 + 0.3 would be 1.2; the sum is held to exactly 1.
  EXPECT_EQ(garage::AddLevel(0.9f, 0.3f), 1.0f);
}

TEST(GarageRulesTest, VehiclesAndStores) {
  const int prices[] = {0, 20000, 30000, 40000};
  const int capacities[] = {4, 8, 12, 16};
  for (int v = 0; v < garage::kVehicleCount; ++v) {
    EXPECT_EQ(garage::kVehicles[static_cast<std::size_t>(v)].price, prices[v]);
    EXPECT_EQ(garage::VehicleCapacity(v), capacities[v]);
    EXPECT_EQ(garage::VehicleRating(v), v + 1);
    EXPECT_EQ(garage::IsBuyableVehicle(v), v != 0);
  }
  // Indexes on either side of the table are refused, not looked up.
  EXPECT_FALSE(garage::IsBuyableVehicle(4));
  EXPECT_FALSE(garage::IsBuyableVehicle(-1));
  EXPECT_EQ(garage::StorePrice(2), 50000);
  EXPECT_EQ(garage::StorePrice(3), 75000);
}

TEST(OrbitRulesTest, AnglesTakeOneTurnThenTheLimits) {
  struct Case {
    float angle, expected;
  };
  // Beyond a full turn, 360 is added or taken off once, and then the limits apply: 400 becomes 40,
  // and -400 becomes -40 and then -20. Only one turn is taken, so -720 becomes -360, not 0, and
  // ends at -20.
  const Case cases[] = {{-400.0f, -20.0f}, {-30.0f, -20.0f}, {22.0f, 22.0f},   {90.0f, 80.0f},
                        {400.0f, 40.0f},   {-361.0f, -1.0f}, {-720.0f, -20.0f}};
  for (const Case& c : cases) {
    EXPECT_FLOAT_EQ(orbit::ClampAngle(c.angle, -20.0f, 80.0f), c.expected) << c.angle;
  }
  // Limits this wide leave the result of the turn, -40, untouched.
  EXPECT_FLOAT_EQ(orbit::ClampAngle(-400.0f, -360.0f, 360.0f), -40.0f);
}

TEST(OrbitRulesTest, EasingTakesTheFramesShareAndNeverOvershoots) {
  EXPECT_FLOAT_EQ(orbit::Ease(0.0f, 55.0f, 0.5f), 27.5f);
  // The gap of -3.5 is closed by a sixtieth. The share is held to 0..1, so three seconds land on
  // the goal and a negative time moves nothing.
  EXPECT_FLOAT_EQ(orbit::Ease(10.0f, 6.5f, 1.0f / 60.0f), 10.0f - 3.5f / 60.0f);
  EXPECT_FLOAT_EQ(orbit::Ease(0.0f, 55.0f, 3.0f), 55.0f) << "a long frame lands, never beyond";
  EXPECT_FLOAT_EQ(orbit::Ease(3.0f, 55.0f, -1.0f), 3.0f);
  EXPECT_FLOAT_EQ(orbit::Pinch(8.0f, 100.0f, 0.02f), 6.0f) << "fingers apart come closer";
}

}  // namespace
