/*
 * Checks playback over time and the mixed output of AudioSystem. The first tests step the clock
 * with Frames, 1/60 s at a time, and watch time(), isPlaying() and voiceCount() on both sides of
 * the frame where a sound should end. The AudioMixTest cases install a RecordingBackend: Advance
 * hands it a number of frames through Present, it calls MixVoices back on the system, and the test
 * inspects the buffer it kept. Expected values are worked out from clip length, pitch, volume and
 * sample rate.
 */
#include "engine/audio/AudioSystem.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/ClipSynth.h"
#include "tests/engine/audio/AudioFixture.h"

namespace engine::audiotest {
namespace {

using AudioSystemTest = AudioFixture;

TEST_F(AudioSystemTest, PlaybackEndsAfterTheClipLengthScaledByPitch) {
  struct Case {
    float pitch;
    int framesToEnd;  // of a half-second clip at 60 frames a second
  };
  // Frames to the end are 0.5 s * 60 / pitch, so pitch 2 takes 15. The last row asks for 9 but is
  // held to 3, which gives 30 / 3 = 10.
  const Case cases[] = {{1.0f, 30}, {2.0f, 15}, {0.5f, 60}, {9.0f, 10}};  // 9 plays at 3
  for (const Case& c : cases) {
    AudioSource& source = MakeSource("Radio", ClipSynth::Tone("Hum", 220.0f, 0.5f));
    source.pitch = c.pitch;
    source.Play();
    const int half = c.framesToEnd / 2;
    Frames(half);
    EXPECT_NEAR(source.time(), 0.5f * half / c.framesToEnd, 1e-3f) << "pitch " << c.pitch;
    // Stops one frame short of the end, so the next two checks pin the exact frame at which the
    // voice goes away. For pitch 2 that is 7 + 7 = 14 frames, then the 15th.
    Frames(c.framesToEnd - half - 1);
    EXPECT_TRUE(source.isPlaying()) << "pitch " << c.pitch;
    Frames(1);
    EXPECT_FALSE(source.isPlaying()) << "pitch " << c.pitch;
    EXPECT_EQ(source.time(), 0.0f);
    EXPECT_EQ(audio.voiceCount(), 0u);
  }
}

TEST_F(AudioSystemTest, ZeroPitchHoldsTheSoundInPlace) {
  AudioSource& source = MakeSource("Radio", ClipSynth::Tone("Hum", 220.0f, 0.5f));
  source.Play();
  Frames(6);
  source.pitch = 0.0f;
  // Two seconds pass, four times the clip's length, so a voice that still moved would have ended.
  Frames(120);
  EXPECT_TRUE(source.isPlaying());
  EXPECT_NEAR(source.time(), 0.1f, 1e-3f);
}

TEST_F(AudioSystemTest, LoopWrapsUntilLoopingIsTurnedOff) {
  AudioSource& engine = MakeSource("Car", ClipSynth::Tone("Engine", 110.0f, 0.5f));
  engine.loop = true;
  engine.Play();
  // 45 frames are 0.75 s, one pass of the 0.5 s clip plus 0.25 s. Another 15 land exactly on the
  // second wrap, back at 0.
  Frames(45);
  EXPECT_TRUE(engine.isPlaying());
  EXPECT_NEAR(engine.time(), 0.25f, 1e-3f);
  Frames(15);
  EXPECT_TRUE(engine.isPlaying());
  EXPECT_NEAR(engine.time(), 0.0f, 1e-3f);
  Frames(6);
  engine.loop = false;  // the voice follows its source: it ends at this pass's end
  // Six frames of this pass ran before looping was turned off, so 23 more reach frame 29 of 30 and
  // one more ends it.
  Frames(23);
  EXPECT_TRUE(engine.isPlaying());
  Frames(1);
  EXPECT_FALSE(engine.isPlaying());
}

TEST_F(AudioSystemTest, PlayRestartsTheClipButLeavesOneShotsRunning) {
  AudioSource& source = MakeSource("Till", ClipSynth::Tone("Music", 330.0f, 1.0f));
  source.Play();
  source.PlayOneShot(ClipSynth::Beep("Scan", 1000.0f, 0.5f));
  Frames(12);
  source.Play();
  EXPECT_EQ(source.time(), 0.0f);
  // Two voices, not three: the second Play replaced the source's own voice, and the one-shot, 0.2
  // s into its 0.5 s, carried on.
  EXPECT_EQ(audio.voiceCount(), 2u);
  EXPECT_EQ(audio.TakePlayed(), (std::vector<std::string>{"Music", "Scan", "Music"}));
}

TEST_F(AudioSystemTest, OneShotsOverlapAndEachEndsOnItsOwn) {
  AudioSource& till = MakeSource("Till");
  till.loop = true;  // one-shots never loop
  // Two notes of 0.25 s make 0.5 s, or 30 frames. The first coin ends at frame 30 and the second,
  // started at frame 15, at frame 45.
  const AudioClip coin = ClipSynth::Chime("Coin", std::vector<float>{880.0f, 1320.0f}, 0.25f);
  till.PlayOneShot(coin);
  Frames(15);
  till.PlayOneShot(coin, 0.5f);
  EXPECT_EQ(audio.voiceCount(), 2u);
  EXPECT_EQ(till.time(), 0.0f);  // time() follows Play only
  Frames(15);
  EXPECT_EQ(audio.voiceCount(), 1u);
  // isPlaying() counts one-shots as well, although time() ignores them.
  EXPECT_TRUE(till.isPlaying());
  Frames(15);
  EXPECT_FALSE(till.isPlaying());
  EXPECT_EQ(audio.TakePlayed(), (std::vector<std::string>{"Coin", "Coin"}));
}

TEST_F(AudioSystemTest, ListenerPauseFreezesEveryVoiceIncludingNewOnes) {
  AudioSource& radio = MakeSource("Radio", ClipSynth::Tone("Song", 440.0f, 0.5f));
  radio.Play();
  Frames(6);
  audio.SetListenerPaused(true);
  EXPECT_TRUE(audio.listenerPaused());
  // Started while paused, so it is accepted and counted as a voice but must not advance. Its 0.05
  // s need 3 frames, which pass only after the pause is lifted.
  radio.PlayOneShot(ClipSynth::Beep("Click", 800.0f, 0.05f));
  Frames(600);
  EXPECT_TRUE(radio.isPlaying());
  EXPECT_NEAR(radio.time(), 0.1f, 1e-3f);
  EXPECT_EQ(audio.voiceCount(), 2u);
  audio.SetListenerPaused(false);
  Frames(3);
  EXPECT_EQ(audio.voiceCount(), 1u);  // the click ran out once time moved again
  // The song is 30 frames long. It had 6 before the pause and 3 after it, so 20 more make 29, and
  // the next frame ends it.
  Frames(20);
  EXPECT_TRUE(radio.isPlaying());
  Frames(1);
  EXPECT_FALSE(radio.isPlaying());
}

TEST_F(AudioSystemTest, TakePlayedListsStartsInOrderAndClears) {
  AudioSource& a = MakeSource("A", ClipSynth::Beep("Beep"));
  AudioSource& b = MakeSource("B", ClipSynth::Tone("Tone", 440.0f, 0.2f));
  EXPECT_TRUE(audio.TakePlayed().empty());
  a.Play();
  b.PlayOneShot(ClipSynth::NoiseBurst("Thud", 0.1f, 3));
  b.Play();
  a.PlayOneShot(AudioClip{});  // refused: nothing to play, nothing listed
  EXPECT_EQ(audio.TakePlayed(), (std::vector<std::string>{"Beep", "Thud", "Tone"}));
  EXPECT_TRUE(audio.TakePlayed().empty());
  EXPECT_TRUE(Log::Contains("AudioSource on 'A': no clip to play"));
  a.Play();
  EXPECT_EQ(audio.TakePlayed(), std::vector<std::string>{"Beep"});
}

TEST_F(AudioSystemTest, NonsenseFrameTimesAreIgnored) {
  AudioSource& source = MakeSource("Radio", ClipSynth::Tone("Song", 440.0f, 0.5f));
  source.Play();
  Frames(6);
  audio.Advance(-1.0f);
  audio.Advance(std::numeric_limits<float>::quiet_NaN());
  // Still the 0.1 s from the six good frames: neither the negative nor the NaN step moved the
  // voice.
  EXPECT_NEAR(source.time(), 0.1f, 1e-3f);
  EXPECT_TRUE(Log::Contains("AudioSystem: advance by"));
}

// Mixes every frame it is handed, as a device backend would, and keeps the last mix.
class RecordingBackend : public AudioBackend {
 public:
  explicit RecordingBackend(AudioFormat format) : format_(format) {}
  AudioFormat format() const override { return format_; }
  void Present(const AudioSystem& system, int frames) override {
    presentedFrames += frames;
    // The buffer is filled with -9, a value no clipped mix can hold. MixVoices must therefore
    // write all of it, including the silent parts; samples it skipped or merely added to would
    // show up.
    lastMix.assign(static_cast<std::size_t>(frames * format_.channels), -9.0f);
    system.MixVoices(lastMix.data(), frames);
  }

  long presentedFrames = 0;
  std::vector<float> lastMix;

 private:
  AudioFormat format_;
};

class AudioMixTest : public AudioFixture {
 protected:
  AudioMixTest() {
    auto owned = std::make_unique<RecordingBackend>(AudioFormat{48000, 2});
    // The system takes ownership of the backend, and this raw pointer is kept just to read the
    // recordings. It is valid only while that backend stays installed, so don't use it after
    // another SetBackend.
    backend = owned.get();
    audio.SetBackend(std::move(owned));
  }

  // The value of every sample of the last mix, or NaN if they differ.
  float Level() const {
    const std::vector<float>& mix = backend->lastMix;
    if (mix.empty()) return std::numeric_limits<float>::quiet_NaN();
    for (float s : mix) {
      // NaN compares false with everything, so returning it makes the caller's EXPECT_NEAR fail
      // for an uneven or empty mix.
      if (std::abs(s - mix.front()) > 1e-6f) return std::numeric_limits<float>::quiet_NaN();
    }
    return mix.front();
  }

  RecordingBackend* backend = nullptr;
};

TEST_F(AudioMixTest, BackendIsHandedEveryFrameOfElapsedTime) {
  Frames(60);
  // Sixty frames of 1/60 s at 48000 Hz are 800 samples per channel each, 48000 in all. The 5 s
  // step then adds only one second's worth.
  EXPECT_EQ(backend->presentedFrames, 48000);
  audio.Advance(5.0f);  // a stall counts as one second at most
  EXPECT_EQ(backend->presentedFrames, 96000);
}

TEST_F(AudioMixTest, VoicesAreScaledByVolumeAndMixerAndSummedWithClipping) {
  ASSERT_TRUE(audio.mixer().AddGroup("Effects", "effectsVolume"));
  AudioSource& radio = MakeSource("Radio", ConstantClip("Dc", 1.0f, 0.5f, 48000));
  AudioSource& till = MakeSource("Till");
  till.outputGroup = "Effects";
  struct Step {
    const char* what;
    std::function<void()> change;
    float level;
  };
  // The steps build on each other, so their order matters. At the one-shot step the radio gives
  // 0.5 * 0.5 * 0.5 = 0.125 and the one-shot 0.5 * 2.0 * 0.5 = 0.5, together 0.625. Eight steps of
  // one frame stay well inside the 1 s clips.
  const Step steps[] = {
      {"nothing playing", [] {}, 0.0f},
      {"mono clip on both channels", [&] { radio.Play(); }, 0.5f},
      {"source volume", [&] { radio.volume = 0.5f; }, 0.25f},
      {"master volume", [&] { audio.mixer().SetFloat("volume", LinearToDecibels(0.5f)); }, 0.125f},
      {"one-shot in a group", [&] { till.PlayOneShot(ConstantClip("Dc2", 1.0f, 0.5f), 2.0f); },
       0.625f},
      {"group volume", [&] { audio.mixer().SetFloat("effectsVolume", kSilenceDecibels); }, 0.125f},
      {"sum clips",
       [&] {
         // 12 dB is a gain of about 3.98, which takes the sum of 0.25 and 1.0 to almost 5, so the
         // output must be held at 1.
         audio.mixer().SetFloat("volume", 12.0f);
         audio.mixer().SetFloat("effectsVolume", 0.0f);
       },
       1.0f},
      {"listener paused", [&] { audio.SetListenerPaused(true); }, 0.0f},
  };
  for (const Step& step : steps) {
    step.change();
    Frames(1);
    EXPECT_NEAR(Level(), step.level, 1e-4f) << step.what;
  }
}

TEST_F(AudioMixTest, MixOfAShortClipEndsInSilenceAndInterpolatesBetweenFrames) {
  // 44.1 kHz into 48 kHz: samples fall between the clip's frames.
  std::vector<float> ramp(441);
  for (std::size_t i = 0; i < ramp.size(); ++i) ramp[i] = static_cast<float>(i) / 441.0f;
  MakeSource("Ramp", AudioClip("Ramp", 44100, 1, ramp)).Play();
  Frames(1);  // 800 output frames: the 480 the ramp lasts, then silence
  const std::vector<float>& mix = backend->lastMix;
  // 800 frames of two channels. This is asserted first because the loops below index the buffer
  // directly.
  ASSERT_EQ(mix.size(), 1600u);
  // Output frame n reads the clip at n * 44100 / 48000, so frame 100 falls at 91.875 and expects
  // 91.875 / 441 = 0.2083. The loop stops before 479, which falls at 440.08, past the clip's last
  // frame, 440, where there is no next value to blend with.
  for (std::size_t frame = 1; frame < 479; ++frame) {
    const float expected = static_cast<float>(frame) * 44100.0f / 48000.0f / 441.0f;
    ASSERT_NEAR(mix[2 * frame], expected, 1e-4f) << frame;
    ASSERT_EQ(mix[2 * frame + 1], mix[2 * frame]) << frame;
  }
  for (std::size_t frame = 480; frame < 800; ++frame) ASSERT_EQ(mix[2 * frame], 0.0f) << frame;
}

TEST_F(AudioMixTest, ABackendWithANonsenseFormatGetsTheDefaultOne) {
  audio.SetBackend(std::make_unique<RecordingBackend>(AudioFormat{0, 2}));
  // format() must report the default that the system fell back to, not the 0 Hz the backend
  // claims. Removing the backend with nullptr must leave a valid format as well.
  EXPECT_EQ(audio.format().sampleRate, AudioFormat{}.sampleRate);
  EXPECT_TRUE(Log::Contains("backend format 0 Hz"));
  audio.SetBackend(nullptr);
  EXPECT_EQ(audio.format().channels, AudioFormat{}.channels);
}

}  // namespace
}  // namespace engine::audiotest
