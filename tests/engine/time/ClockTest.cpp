/*
 * Drives a Clock by hand with made-up frame lengths and checks the scaled time, the cap on long
 * frames and the fixed steps. BeginFrame adds a frame's time, and TakeFixedStep is then called
 * until it returns false, which uses up the whole steps and leaves a fraction.
 */
#include <gtest/gtest.h>

#include "engine/time/Clock.h"

namespace engine {
namespace {

TEST(Clock, FixedStepsFollowScaledTimeAt50Hz) {
  struct Case {
    float scale;
    int frames;
    int expectedSteps;
  };
  // Each moving case covers one scaled second, such as 30 frames of 1/60 s at scale 2, hence 50
  // steps. The tolerance of one absorbs float error at the last step.
  const Case cases[] = {{1.0f, 60, 50}, {0.0f, 60, 0}, {2.0f, 30, 50}, {0.5f, 120, 50}};
  for (const Case& c : cases) {
    Clock clock;
    clock.SetTimeScale(c.scale);
    int steps = 0;
    for (int i = 0; i < c.frames; ++i) {
      clock.BeginFrame(1.0f / 60.0f);
      while (clock.TakeFixedStep()) ++steps;
    }
    EXPECT_NEAR(steps, c.expectedSteps, 1) << "scale " << c.scale;
  }
}

TEST(Clock, DeltaTimeIsScaledAndALongStallIsCapped) {
  Clock clock;
  clock.SetTimeScale(0.5f);
  clock.BeginFrame(0.1f);
  EXPECT_FLOAT_EQ(clock.deltaTime(), 0.05f);
  EXPECT_FLOAT_EQ(clock.unscaledDeltaTime(), 0.1f);
  clock.BeginFrame(10.0f);
  EXPECT_FLOAT_EQ(clock.unscaledDeltaTime(), Clock::kMaxDeltaTime);
  // Inside a fixed step deltaTime reports the step length, whatever the frame took.
  clock.SetInFixedStep(true);
  EXPECT_FLOAT_EQ(clock.deltaTime(), Clock::kFixedDeltaTime);
}

TEST(Clock, TheStepFractionSaysHowFarTheFrameIsPastTheLastStep) {
  // 60 Hz frames over 50 Hz steps: five frames span four steps and a sixth of one.
  const float expected[] = {5.0f / 6.0f, 4.0f / 6.0f, 3.0f / 6.0f, 2.0f / 6.0f, 1.0f / 6.0f, 0.0f};
  Clock clock;
  for (float fraction : expected) {
    clock.BeginFrame(1.0f / 60.0f);
    while (clock.TakeFixedStep()) {
    }
    EXPECT_NEAR(clock.fixedStepFraction(), fraction, 1e-3f);
  }
  clock.SetTimeScale(0.0f);
  clock.BeginFrame(1.0f / 60.0f);
  EXPECT_NEAR(clock.fixedStepFraction(), 0.0f, 1e-3f) << "a stopped clock stays on its step";
}

}  // namespace
}  // namespace engine
