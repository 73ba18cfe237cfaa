#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "engine/audio/AudioClip.h"

// Short procedural sounds for content that ships without sound files. Every clip is mono float
// at AudioClip::kDefaultSampleRate and fades in and out over a few milliseconds so it starts
// and stops without a click. Durations are clamped to [0, kMaxSeconds], amplitudes to [0, 1]
// and frequencies to the audible range, with a warning for nonsense.
namespace engine::ClipSynth {

inline constexpr float kMaxSeconds = 30.0f;

// A pure sine: engine hums and other loops.
AudioClip Tone(std::string name, float frequencyHz, float seconds, float amplitude = 0.5f);

// A square wave, brighter than a tone: scanner and button beeps.
AudioClip Beep(std::string name, float frequencyHz = 1000.0f, float seconds = 0.1f,
               float amplitude = 0.4f);

// White noise dying away exponentially: thuds, doors, boxes. The same seed gives the same
// samples everywhere.
AudioClip NoiseBurst(std::string name, float seconds, std::uint64_t seed, float amplitude = 0.5f);

// Bell-like notes one after another, each ringing for noteSeconds: till and reward sounds.
AudioClip Chime(std::string name, std::span<const float> notesHz, float noteSeconds = 0.25f,
                float amplitude = 0.5f);

}  // namespace engine::ClipSynth
