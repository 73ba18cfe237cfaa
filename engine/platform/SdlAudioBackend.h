#pragma once

#include <cstdint>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine {

// Sound through SDL's default output device, fed from the main thread: each frame's mix is
// queued (SDL_QueueAudio) along the AudioQueuePlan, so nothing mixes on the device's thread.
// The device opens at the first frame; without one the game plays silent after one warning.
class SdlAudioBackend final : public AudioBackend {
 public:
  SdlAudioBackend() = default;
  ~SdlAudioBackend() override;
  SdlAudioBackend(const SdlAudioBackend&) = delete;
  SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;

  AudioFormat format() const override { return {}; }
  void Present(const AudioSystem& system, int frames) override;

  bool playing() const { return state_ == State::Open; }
  // Frames waiting in the device's queue.
  int queuedFrames() const;

 private:
  enum class State { Closed, Open, Silent };

  void Open();
  void Queue(const float* samples, int frames);

  State state_ = State::Closed;
  bool subsystem_ = false;
  std::uint32_t device_ = 0;
  std::vector<float> buffer_;  // grows to the longest frame, then stays
};

}  // namespace engine
