#include "engine/audio/ClipSynth.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <functional>
#include <memory>
#include <numbers>
#include <utility>
#include <vector>

#include "engine/core/Random.h"
#include "engine/log/Log.h"

namespace engine::ClipSynth {

namespace {

constexpr int kRate = AudioClip::kDefaultSampleRate;
constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;
constexpr float kFadeSeconds = 0.005f;
constexpr float kMinFrequency = 20.0f;
constexpr float kMaxFrequency = kRate * 0.45f;  // below Nyquist, so no aliasing mush

float Checked(const std::string& name, const char* what, float value, float low, float high) {
  if (!std::isfinite(value)) {
    Log::Warning("ClipSynth '" + name + "': " + what + " is not a number; using " +
                 std::to_string(low));
    return low;
  }
  return std::clamp(value, low, high);
}

std::size_t FrameCount(const std::string& name, float seconds) {
  return static_cast<std::size_t>(
      std::lround(Checked(name, "duration", seconds, 0.0f, kMaxSeconds) * kRate));
}

// Linear ramps at both ends of a span of `frames` samples.
float EdgeFade(std::size_t frame, std::size_t frames) {
  const float fadeFrames = kFadeSeconds * kRate;
  const float fromStart = static_cast<float>(frame);
  const float fromEnd = static_cast<float>(frames - frame - 1);
  return std::min({1.0f, fromStart / fadeFrames, fromEnd / fadeFrames});
}

// `frames` samples of wave(t) at time t seconds, faded at the ends and scaled by amplitude,
// made when the clip is first mixed. `wave` is called once per sample, in order.
AudioClip Synthesize(std::string name, std::size_t frames, float amplitude,
                     std::function<float(float t)> wave) {
  const float gain = Checked(name, "amplitude", amplitude, 0.0f, 1.0f);
  return AudioClip::Deferred(std::move(name), frames, [frames, gain, wave = std::move(wave)] {
    std::vector<float> samples(frames);
    for (std::size_t i = 0; i < frames; ++i) {
      const float t = static_cast<float>(i) / kRate;
      samples[i] = gain * EdgeFade(i, frames) * wave(t);
    }
    return samples;
  });
}

}  // namespace

AudioClip Tone(std::string name, float frequencyHz, float seconds, float amplitude) {
  const float hz = Checked(name, "frequency", frequencyHz, kMinFrequency, kMaxFrequency);
  const std::size_t frames = FrameCount(name, seconds);
  return Synthesize(std::move(name), frames, amplitude,
                    [hz](float t) { return std::sin(kTwoPi * hz * t); });
}

AudioClip Beep(std::string name, float frequencyHz, float seconds, float amplitude) {
  const float hz = Checked(name, "frequency", frequencyHz, kMinFrequency, kMaxFrequency);
  const std::size_t frames = FrameCount(name, seconds);
  return Synthesize(std::move(name), frames, amplitude,
                    [hz](float t) { return std::sin(kTwoPi * hz * t) >= 0.0f ? 1.0f : -1.0f; });
}

AudioClip NoiseBurst(std::string name, float seconds, std::uint64_t seed, float amplitude) {
  const std::size_t frames = FrameCount(name, seconds);
  const float duration = static_cast<float>(frames) / kRate;
  // Samples are made in order, so one generator walked frame by frame is deterministic.
  return Synthesize(std::move(name), frames, amplitude,
                    [random = std::make_shared<Random>(seed), duration](float t) {
                      return random->Range(-1.0f, 1.0f) *
                             std::exp(-5.0f * t / std::max(duration, 1e-3f));
                    });
}

AudioClip Chime(std::string name, std::span<const float> notesHz, float noteSeconds,
                float amplitude) {
  std::vector<float> notes;
  for (float hz : notesHz) notes.push_back(Checked(name, "note", hz, kMinFrequency, kMaxFrequency));
  const std::size_t noteFrames = FrameCount(name, noteSeconds);
  const float noteLength = std::max(static_cast<float>(noteFrames) / kRate, 1e-3f);
  const std::size_t frames = noteFrames * notes.size();
  return Synthesize(std::move(name), frames, amplitude, [notes, noteLength](float t) {
    const auto note = std::min(static_cast<std::size_t>(t / noteLength), notes.size() - 1);
    const float local = t - static_cast<float>(note) * noteLength;
    const float hz = notes[note];
    // A bell: the fundamental plus a quieter partial an octave and a fifth up, ringing out.
    const float ring = std::exp(-4.0f * local / noteLength);
    return ring *
           (0.8f * std::sin(kTwoPi * hz * local) + 0.2f * std::sin(kTwoPi * 3.0f * hz * local));
  });
}

}  // namespace engine::ClipSynth
