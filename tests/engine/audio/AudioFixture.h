#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Scene.h"
#include "engine/core/Services.h"
#include "engine/log/Log.h"

namespace engine::audiotest {

inline constexpr float kFrame = 1.0f / 60.0f;

// A clip holding one value throughout, so a mix can be checked sample by sample.
inline AudioClip ConstantClip(std::string name, float seconds, float value = 0.5f,
                              int sampleRate = AudioClip::kDefaultSampleRate) {
  const auto frames = static_cast<std::size_t>(std::lround(seconds * sampleRate));
  return AudioClip(std::move(name), sampleRate, 1, std::vector<float>(frames, value));
}

// An audio service and a scene to put sources in; frames are stepped by hand.
class AudioFixture : public ::testing::Test {
 protected:
  AudioFixture() {
    Log::SetEchoToStderr(false);
    Log::Clear();
  }

  AudioSource& MakeSource(std::string name, AudioClip clip = {}, Transform* parent = nullptr) {
    AudioSource& source = scene.CreateObject(std::move(name), parent).AddComponent<AudioSource>();
    source.clip = std::move(clip);
    return source;
  }

  void Frames(int count) {
    for (int i = 0; i < count; ++i) audio.Advance(kFrame);
  }

  AudioSystem audio;
  Services services{.audio = &audio};
  Scene scene{services};
};

}  // namespace engine::audiotest
