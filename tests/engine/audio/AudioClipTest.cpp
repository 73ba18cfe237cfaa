/*
 * Checks how AudioClip stores and reads samples, and how ClipSynth builds clips from numbers. The
 * clip tests construct one from known data and read it back through sample(frame, channel),
 * including positions outside the data. The synthesis tests can't compare against stored
 * waveforms, so they measure the result with two helpers, Peak for level and ZeroCrossings for
 * pitch. Bad input is expected to produce a usable or empty clip, and several tests also look for
 * the matching warning in the log, which the fixture empties before a test starts.
 */
#include "engine/audio/AudioClip.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "engine/audio/ClipSynth.h"
#include "engine/log/Log.h"

namespace engine {
namespace {

class AudioClipTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The log is reached through static calls and outlives a test, so lines left by an earlier one
    // could satisfy a Log::Contains here.
    Log::SetEchoToStderr(false);
    Log::Clear();
  }
};

TEST_F(AudioClipTest, SixteenBitSamplesReadAsFloatsAndLengthCountsFrames) {
  // Samples are interleaved, so four values in two channels make two frames: (-32768, 16384) and
  // (0, 32767). The expected floats follow from dividing by 32768: 16384 gives exactly 0.5, while
  // 32767 gives 0.99997, hence the tolerance on that one.
  const AudioClip clip("Stereo", 8000, 2, std::vector<std::int16_t>{-32768, 16384, 0, 32767});
  EXPECT_EQ(clip.format(), SampleFormat::Int16);
  EXPECT_EQ(clip.frameCount(), 2u);
  EXPECT_FLOAT_EQ(clip.length(), 2.0f / 8000.0f);
  EXPECT_EQ(clip.sample(0, 0), -1.0f);
  EXPECT_EQ(clip.sample(0, 1), 0.5f);
  EXPECT_NEAR(clip.sample(1, 1), 1.0f, 1e-4f);
  // Reading past the last frame, past the last channel or at a negative channel yields silence
  // rather than an error.
  EXPECT_EQ(clip.sample(2, 0), 0.0f);
  EXPECT_EQ(clip.sample(0, 2), 0.0f);
  EXPECT_EQ(clip.sample(0, -1), 0.0f);
}

TEST_F(AudioClipTest, CopiesShareTheirSamples) {
  const AudioClip original = ClipSynth::Tone("Hum", 100.0f, 0.1f);
  const AudioClip copy = original;  // NOLINT(performance-unnecessary-copy-initialization)
  EXPECT_EQ(copy.name(), "Hum");
  EXPECT_EQ(copy.frameCount(), original.frameCount());
  EXPECT_EQ(copy.sample(100, 0), original.sample(100, 0));
}

TEST_F(AudioClipTest, ADeferredClipIsMadeOnceAtItsFirstRead) {
  int made = 0;
  // The counter is captured by reference so the test can see when the generator runs. Name, length
  // and format must be answered from the declared frame count of 3 without running it.
  const AudioClip clip = AudioClip::Deferred("Later", 3, [&made] {
    ++made;
    return std::vector<float>{0.25f, -0.5f, 1.0f};
  });
  const AudioClip copy = clip;  // NOLINT(performance-unnecessary-copy-initialization)
  EXPECT_EQ(clip.frameCount(), 3u);
  EXPECT_FLOAT_EQ(clip.length(), 3.0f / AudioClip::kDefaultSampleRate);
  EXPECT_EQ(clip.format(), SampleFormat::Float32);
  EXPECT_EQ(made, 0);
  // The first read goes through the copy and the next through the original. A count of 1 at the
  // end shows that both use the samples made by that single run.
  EXPECT_EQ(copy.sample(1, 0), -0.5f);
  EXPECT_EQ(clip.sample(2, 0), 1.0f);
  EXPECT_EQ(clip.sample(3, 0), 0.0f);
  EXPECT_EQ(made, 1);
}

TEST_F(AudioClipTest, AnEmptyClipHasNoLength) {
  const AudioClip none;
  EXPECT_TRUE(none.empty());
  EXPECT_EQ(none.length(), 0.0f);
  EXPECT_EQ(none.name(), "");
  EXPECT_EQ(none.sample(0, 0), 0.0f);
}

TEST_F(AudioClipTest, BadDataIsRepairedWithAWarning) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  struct Case {
    const char* name;
    int rate;
    int channels;
    std::vector<float> samples;
    int expectedRate;
    int expectedChannels;
    std::size_t expectedFrames;
    const char* warning;
  };
  // Each row breaks one thing and lists what the clip should hold afterwards. In "Partial", three
  // samples in two channels fill one whole frame, so the third sample is dropped and one frame
  // remains.
  const Case cases[] = {
      {"Rate", 0, 1, {0.1f, 0.2f}, AudioClip::kDefaultSampleRate, 1, 2, "sample rate 0 refused"},
      {"NoChannels", 8000, 0, {0.1f}, 8000, 1, 1, "0 channels refused"},
      {"ManyChannels", 8000, 99, {0.1f}, 8000, 1, 1, "99 channels refused"},
      {"Partial", 8000, 2, {0.1f, 0.2f, 0.3f}, 8000, 2, 1, "the last 1 dropped"},
      {"NaN", 8000, 1, {nan, 0.5f}, 8000, 1, 2, "1 non-finite sample(s) silenced"},
  };
  for (const Case& c : cases) {
    // Cleared per case, so a warning from the previous row can't make this one pass.
    Log::Clear();
    const AudioClip clip(c.name, c.rate, c.channels, c.samples);
    EXPECT_EQ(clip.sampleRate(), c.expectedRate) << c.name;
    EXPECT_EQ(clip.channels(), c.expectedChannels) << c.name;
    EXPECT_EQ(clip.frameCount(), c.expectedFrames) << c.name;
    EXPECT_TRUE(Log::Contains(std::string("AudioClip '") + c.name + "': ")) << c.name;
    EXPECT_TRUE(Log::Contains(c.warning)) << c.name;
    for (std::size_t f = 0; f < clip.frameCount(); ++f)
      EXPECT_TRUE(std::isfinite(clip.sample(f, 0)));
  }
}

// Looks at channel 0 only, which is enough for the mono clips made here. An empty clip gives 0.
float Peak(const AudioClip& clip) {
  float peak = 0.0f;
  for (std::size_t f = 0; f < clip.frameCount(); ++f)
    peak = std::max(peak, std::abs(clip.sample(f, 0)));
  return peak;
}

int ZeroCrossings(const AudioClip& clip) {
  int crossings = 0;
  for (std::size_t f = 1; f < clip.frameCount(); ++f) {
    // Zero counts as not negative, so a wave passing through an exact zero sample is counted once,
    // not twice.
    if ((clip.sample(f - 1, 0) < 0.0f) != (clip.sample(f, 0) < 0.0f)) ++crossings;
  }
  return crossings;
}

TEST_F(AudioClipTest, SynthesisedClipsHaveTheirLengthLevelAndSoftEdges) {
  const std::vector<float> notes{660.0f, 880.0f, 1100.0f};
  struct Case {
    AudioClip clip;
    float length;
    float amplitude;
  };
  // The Beep row relies on default arguments and so pins them: 0.1 s at amplitude 0.4. Chime plays
  // its notes one after another, so three notes of 0.2 s give 0.6 s.
  const Case cases[] = {
      {ClipSynth::Tone("Tone", 440.0f, 0.5f, 0.8f), 0.5f, 0.8f},
      {ClipSynth::Beep("Beep"), 0.1f, 0.4f},
      {ClipSynth::NoiseBurst("Noise", 0.3f, 11, 0.6f), 0.3f, 0.6f},
      {ClipSynth::Chime("Chime", notes, 0.2f), 0.6f, 0.5f},
  };
  for (const Case& c : cases) {
    const AudioClip& clip = c.clip;
    EXPECT_EQ(clip.channels(), 1) << clip.name();
    EXPECT_EQ(clip.sampleRate(), AudioClip::kDefaultSampleRate) << clip.name();
    EXPECT_NEAR(clip.length(), c.length, 1e-4f) << clip.name();
    EXPECT_LE(Peak(clip), c.amplitude + 1e-6f) << clip.name();
    // The lower bound catches a clip that is silent or far too quiet, which the upper bound alone
    // would let through.
    EXPECT_GT(Peak(clip), c.amplitude * 0.5f) << clip.name();
    EXPECT_EQ(clip.sample(0, 0), 0.0f) << clip.name();
    EXPECT_EQ(clip.sample(clip.frameCount() - 1, 0), 0.0f) << clip.name();
  }
}

TEST_F(AudioClipTest, TonesAndBeepsHaveTheirPitch) {
  // A wave of f Hz crosses zero 2f times a second.
  EXPECT_NEAR(ZeroCrossings(ClipSynth::Tone("A", 440.0f, 1.0f)), 880, 2);
  // Half a second at 1000 Hz gives 2 * 1000 * 0.5 = 1000 crossings. The slack of 2 covers the
  // edges of the clip.
  EXPECT_NEAR(ZeroCrossings(ClipSynth::Beep("B", 1000.0f, 0.5f)), 1000, 2);
  EXPECT_NEAR(ZeroCrossings(ClipSynth::Tone("Low", -5.0f, 1.0f)), 40, 2);  // clamped to 20 Hz
}

TEST_F(AudioClipTest, NoiseIsSeeded) {
  const AudioClip a = ClipSynth::NoiseBurst("Thud", 0.05f, 42);
  const AudioClip b = ClipSynth::NoiseBurst("Thud", 0.05f, 42);
  const AudioClip c = ClipSynth::NoiseBurst("Thud", 0.05f, 43);
  bool differs = false;
  for (std::size_t f = 0; f < a.frameCount(); ++f) {
    ASSERT_EQ(a.sample(f, 0), b.sample(f, 0)) << f;
    // Another seed may still agree on some frames, so one differing frame is enough, whereas equal
    // seeds must agree on all of them.
    differs = differs || a.sample(f, 0) != c.sample(f, 0);
  }
  EXPECT_TRUE(differs);
}

TEST_F(AudioClipTest, NonsenseSynthesisInputsGiveShortOrEmptyClips) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  EXPECT_TRUE(ClipSynth::Tone("Nan", 440.0f, nan).empty());
  EXPECT_TRUE(Log::Contains("ClipSynth 'Nan': duration is not a number"));
  EXPECT_TRUE(ClipSynth::Beep("Negative", 440.0f, -2.0f).empty());
  EXPECT_TRUE(ClipSynth::Chime("NoNotes", {}).empty());
  // An enormous duration is cut to kMaxSeconds, while a NaN or negative one gives an empty clip.
  EXPECT_NEAR(ClipSynth::NoiseBurst("Long", 1e9f, 1).length(), ClipSynth::kMaxSeconds, 1e-3f);
  // A NaN amplitude is expected to give silence, and one above 1 to be held to full scale.
  EXPECT_EQ(Peak(ClipSynth::Tone("Silent", 440.0f, 0.1f, nan)), 0.0f);
  EXPECT_LE(Peak(ClipSynth::Tone("Loud", 440.0f, 0.1f, 7.0f)), 1.0f);
}

}  // namespace
}  // namespace engine
