/*
 * Splits a frame's sound into silence and mix from the queue's length, with negative counts taken
 * as zero.
 */
#include "engine/platform/AudioQueuePlan.h"

#include <algorithm>

namespace engine {

AudioQueuePlan AudioQueuePlan::For(int queuedFrames, int frames, int sampleRate) {
  const auto mark = [sampleRate](float seconds) {
    return static_cast<int>(seconds * static_cast<float>(sampleRate));
  };
  AudioQueuePlan plan;
  frames = std::max(frames, 0);
  queuedFrames = std::max(queuedFrames, 0);
  if (queuedFrames < mark(kLowSeconds)) {
    // At 48000 Hz an empty queue and 800 frames give 2320 of silence.
    plan.silenceFrames = std::max(0, mark(kTargetSeconds) - queuedFrames - frames);
  }
  const int room = mark(kHighSeconds) - queuedFrames - plan.silenceFrames;
  plan.mixFrames = std::clamp(room, 0, frames);
  return plan;
}

}  // namespace engine
