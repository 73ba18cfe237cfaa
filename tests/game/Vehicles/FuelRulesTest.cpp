// The tank's burn and the fuel station's sums.

#include <gtest/gtest.h>

#include <algorithm>

#include "game/Vehicles/FuelRules.h"

namespace game::fuel {
namespace {

TEST(FuelRulesTest, TheThrottleWithTheEngineRunningBurnsToTheLowMarkAndToEmpty) {
  struct Case {
    const char* name;
    int frames;
    bool burning;
    float fill;  // from full
    bool low;
  };
  const Case cases[] = {{"engine off or no throttle", 100000, false, 1.0f, false},
                        {"short of the low mark", 79000, true, 0.21f, false},
                        {"80,000 frames", 80000, true, 0.2f, true},
                        {"100,000 frames", 100000, true, 0.0f, true},
                        {"far past empty", 120000, true, 0.0f, true}};
  for (const Case& c : cases) {
    float fill = 1.0f;
    for (int frame = 0; frame < c.frames; ++frame) fill = Burnt(fill, c.burning);
    // Each frame's float subtraction rounds the same way: a little over a thousandth in all.
    EXPECT_NEAR(fill, c.fill, 2e-3f) << c.name;
    EXPECT_GE(fill, 0.0f) << c.name;
    EXPECT_EQ(IsLow(fill), c.low) << c.name;
  }
}

TEST(FuelRulesTest, TheGaugeWarnsAtAndBelowTheLowMark) {
  struct Case {
    float fill;
    bool low;
  };
  for (const Case& c : {Case{1.0f, false}, Case{0.201f, false}, Case{0.2f, true},
                        Case{0.19999f, true}, Case{0.0f, true}}) {
    EXPECT_EQ(IsLow(c.fill), c.low) << c.fill;
  }
}

// What a stop pumps and charges, stepping as the station does: a step is taken while the tank
// is not full and the price so far is below the money.
struct Stop {
  float fill;
  int money;
  int steps;  // physics steps standing in the zone
};
struct StopResult {
  float fill;
  float pumped;
  int charged;
};
StopResult Pumped(const Stop& stop) {
  StopResult r{stop.fill, 0.0f, 0};
  for (int n = 0; n < stop.steps; ++n) {
    const float step = PumpStep(r.fill, r.pumped, stop.money);
    r.fill = std::min(1.0f, r.fill + step);
    r.pumped += step;
  }
  r.charged = Charge(r.pumped, stop.money);
  return r;
}

TEST(FuelRulesTest, AStopFillsStepByStepAndChargesItsShareOfTheFullTanksPrice) {
  struct Case {
    const char* name;
    Stop stop;
    float fill;
    int charged;
  };
  const Case cases[] = {
      {"an empty tank filled: 1000 steps for 150", {0.0f, 10000, 1000}, 1.0f, 150},
      {"and no further", {0.0f, 10000, 1300}, 1.0f, 150},
      {"half a tank: 500 steps for 75", {0.3f, 10000, 500}, 0.8f, 75},
      {"three steps round to nothing", {0.5f, 10000, 3}, 0.503f, 0},
      {"ten steps: 1.5 rounds to the even 2", {0.5f, 10000, 10}, 0.51f, 2},
      {"a full tank takes nothing", {1.0f, 10000, 200}, 1.0f, 0},
      {"60 money: about 0.4 of a tank for 60", {0.0f, 60, 1000}, 0.397f, 60},
      {"1 money: a few steps for 1", {0.0f, 1, 1000}, 0.004f, 1},
      {"no money: nothing", {0.0f, 0, 1000}, 0.0f, 0},
      {"debt: nothing", {0.0f, -50, 1000}, 0.0f, 0},
      {"standing still for no step", {0.2f, 10000, 0}, 0.2f, 0},
  };
  for (const Case& c : cases) {
    const StopResult r = Pumped(c.stop);
    EXPECT_NEAR(r.fill, c.fill, 1.5e-3f) << c.name;
    EXPECT_EQ(r.charged, c.charged) << c.name;
    EXPECT_LE(r.charged, std::max(c.stop.money, 0)) << c.name;
  }
}

// Near full, a step puts in only what the tank still holds, so what is paid for went in.
TEST(FuelRulesTest, TheLastStepIntoTheTankIsOnlyWhatFits) {
  struct Case {
    float fill;
    float step;
  };
  for (const Case& c : {Case{0.9995f, 0.0005f}, Case{0.99999f, 0.00001f}, Case{0.5f, kPumpStep},
                        Case{-0.1f, kPumpStep}}) {
    EXPECT_NEAR(PumpStep(c.fill, 0.0f, 1000), c.step, 1e-6f) << c.fill;
  }
  // A tank one frame's burn below full, at a station 600 steps: nothing charged for air.
  const StopResult r = Pumped({1.0f - kBurnPerFrame, 10000, 600});
  EXPECT_EQ(r.charged, 0);
  EXPECT_NEAR(r.pumped, kBurnPerFrame, 1e-6f);
}

TEST(FuelRulesTest, DrivingOffChargesThePriceNeverMoreThanTheMoney) {
  struct Case {
    const char* name;
    float pumped;
    int money;
    int charged;
  };
  const Case cases[] = {{"enough money", 0.5f, 1000, 75},
                        {"exactly enough", 0.5f, 75, 75},
                        {"money spent meanwhile", 0.5f, 40, 40},
                        {"none left", 0.5f, 0, 0},
                        {"in debt", 0.5f, -20, 0},
                        {"nothing pumped", 0.0f, 1000, 0},
                        {"a full tank", 1.0f, 1000, 150}};
  for (const Case& c : cases) EXPECT_EQ(Charge(c.pumped, c.money), c.charged) << c.name;
}

TEST(FuelRulesTest, APriceIsRoundedToTheNearestHalvesToEven) {
  struct Case {
    float pumped;
    int price;
  };
  for (const Case& c : {Case{0.003f, 0}, Case{0.004f, 1}, Case{0.01f, 2}, Case{0.03f, 4},
                        Case{0.4f, 60}, Case{0.5f, 75}, Case{1.0f, 150}}) {
    EXPECT_EQ(Price(c.pumped), c.price) << c.pumped;
  }
}

}  // namespace
}  // namespace game::fuel
