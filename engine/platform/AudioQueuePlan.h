#pragma once

namespace engine {

// How much a frame queues for the sound device so the delay between the mix and the speaker
// stays between kLowSeconds and kHighSeconds: silence first when the queue ran low (start-up,
// a stall), then as much of the frame's mix as fits under the high mark. Frames the mark cuts
// off are dropped: the voices have moved on regardless.
struct AudioQueuePlan {
  static constexpr float kLowSeconds = 0.05f;
  static constexpr float kTargetSeconds = 0.065f;
  static constexpr float kHighSeconds = 0.08f;

  int silenceFrames = 0;
  int mixFrames = 0;

  // `queuedFrames` still wait in the device's queue; `frames` is what this frame lasted.
  static AudioQueuePlan For(int queuedFrames, int frames, int sampleRate);
};

}  // namespace engine
