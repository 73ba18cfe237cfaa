/*
 * Checks how AudioQueuePlan::For splits a frame of audio into silence and mix, given what is
 * already queued. Below the low mark, silence tops the queue up so that with the mix it reaches
 * the target, and the high mark caps the whole.
 */
#include "engine/platform/AudioQueuePlan.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

constexpr int kRate = 48000;
constexpr int kLow = 2400;     // 50 ms
constexpr int kTarget = 3120;  // 65 ms
constexpr int kHigh = 3840;    // 80 ms
constexpr int kFrame = 800;    // one frame at 60 Hz

TEST(AudioQueuePlan, KeepsTheQueueBetweenTheMarks) {
  struct Case {
    const char* what;
    int queued;
    int frames;
    int silence;
    int mix;
  };
  // With 1000 queued and 800 offered, 3120 - 1000 - 800 leaves 1320 frames of silence. Negative
  // counts behave as zero.
  const Case cases[] = {
      {"start: silence up to the target, then the frame", 0, kFrame, kTarget - kFrame, kFrame},
      {"ran low: topped up to the target", 1000, kFrame, kTarget - 1000 - kFrame, kFrame},
      {"between the marks: the whole frame", kLow, kFrame, 0, kFrame},
      {"near the high mark: what fits", kTarget, kFrame, 0, kHigh - kTarget},
      {"full: the frame dropped", kHigh, kFrame, 0, 0},
      {"over full: nothing queued", kHigh + 5000, kFrame, 0, 0},
      {"a long frame at start: no silence, cut at the high mark", 0, 8000, 0, kHigh},
      {"nothing to present", kTarget, 0, 0, 0},
      {"nonsense counts", -10, -5, kTarget, 0},
  };
  for (const Case& c : cases) {
    const AudioQueuePlan plan = AudioQueuePlan::For(c.queued, c.frames, kRate);
    EXPECT_EQ(plan.silenceFrames, c.silence) << c.what;
    EXPECT_EQ(plan.mixFrames, c.mix) << c.what;
  }
}

}  // namespace
}  // namespace engine
