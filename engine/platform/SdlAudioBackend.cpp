/*
 * Opens an SDL device on the first Present, then on each call asks AudioQueuePlan how much silence
 * and mix to queue. The state moves from Closed to Open or Silent, and Silent is final: Present
 * then returns at once.
 */
#include "engine/platform/SdlAudioBackend.h"

#include <SDL.h>

#include <algorithm>
#include <string>

#include "engine/audio/AudioSystem.h"
#include "engine/log/Log.h"
#include "engine/platform/AudioQueuePlan.h"

namespace engine {

namespace {

constexpr int kDeviceBufferFrames = 512;  // about 10 ms: the queue holds the real cushion

int BytesPerFrame(const AudioFormat& format) {
  return format.channels * static_cast<int>(sizeof(float));
}

}  // namespace

SdlAudioBackend::~SdlAudioBackend() {
  if (device_ != 0) SDL_CloseAudioDevice(device_);
  // The device must be closed before its subsystem is shut down.
  if (subsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioBackend::Open() {
  // Set first, so both early returns below leave the backend silent and Present does not try to
  // open it again.
  state_ = State::Silent;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Log::Warning(std::string("audio: no sound system (") + SDL_GetError() +
                 "); the game plays silent");
    return;
  }
  subsystem_ = true;
  const AudioFormat format = this->format();
  SDL_AudioSpec wanted{};
  wanted.freq = format.sampleRate;
  wanted.format = AUDIO_F32SYS;
  wanted.channels = static_cast<Uint8>(format.channels);
  wanted.samples = kDeviceBufferFrames;
  // No changes allowed: SDL converts to whatever the device takes.
  device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
  if (device_ == 0) {
    Log::Warning(std::string("audio: no sound device (") + SDL_GetError() +
                 "); the game plays silent");
    return;
  }
  // SDL opens devices paused; without this call the queue would never drain.
  SDL_PauseAudioDevice(device_, 0);
  state_ = State::Open;
}

int SdlAudioBackend::queuedFrames() const {
  if (device_ == 0) return 0;
  // SDL counts bytes: with two channels a frame is 8 bytes, so 4096 bytes are 512 frames.
  return static_cast<int>(SDL_GetQueuedAudioSize(device_)) / BytesPerFrame(format());
}

void SdlAudioBackend::Queue(const float* samples, int frames) {
  if (frames <= 0) return;
  const auto bytes = static_cast<Uint32>(frames * BytesPerFrame(format()));
  if (SDL_QueueAudio(device_, samples, bytes) != 0) {
    Log::Warning(std::string("audio: the device stopped taking sound (") + SDL_GetError() +
                 "); the game plays silent");
    state_ = State::Silent;
  }
}

void SdlAudioBackend::Present(const AudioSystem& system, int frames) {
  if (state_ == State::Closed) Open();
  if (state_ != State::Open) return;
  const AudioFormat format = this->format();
  const AudioQueuePlan plan = AudioQueuePlan::For(queuedFrames(), frames, format.sampleRate);
  // Silence and mix use the same buffer in turn, since SDL copies what is queued; it needs room
  // only for the longer one.
  const auto samples =
      static_cast<std::size_t>(std::max(plan.silenceFrames, plan.mixFrames) * format.channels);
  if (buffer_.size() < samples) buffer_.resize(samples);
  if (plan.silenceFrames > 0) {
    std::fill_n(buffer_.begin(), plan.silenceFrames * format.channels, 0.0f);
    Queue(buffer_.data(), plan.silenceFrames);
  }
  // Queueing the silence may have failed and turned the state to Silent, so it is checked again.
  if (plan.mixFrames > 0 && state_ == State::Open) {
    system.MixVoices(buffer_.data(), plan.mixFrames);
    Queue(buffer_.data(), plan.mixFrames);
  }
}

}  // namespace engine
