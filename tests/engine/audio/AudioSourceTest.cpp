/*
 * Checks AudioSource as a component: when it starts and stops sound as it and its parents are
 * enabled, disabled or destroyed. Sources come from the fixture's MakeSource, and time moves only
 * when a test calls Frames, so the voice count and play position are exact at each point. What
 * started is read back with TakePlayed, and refusals are looked up in the log. The last test
 * builds its own scene, because the fixture always supplies an audio system.
 */
#include "engine/audio/AudioSource.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/audio/ClipSynth.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "tests/engine/audio/AudioFixture.h"

namespace engine::audiotest {
namespace {

using AudioSourceTest = AudioFixture;

TEST_F(AudioSourceTest, EverythingASourcePlaysStopsWhenItGoesAway) {
  struct Case {
    const char* what;
    std::function<void(AudioSource&, GameObject& parent)> remove;
  };
  // Each entry is a different way to silence the source. Some act on the source or its object and
  // others on the parent, which must reach the child too.
  const Case cases[] = {
      {"Stop", [](AudioSource& s, GameObject&) { s.Stop(); }},
      {"object deactivated", [](AudioSource& s, GameObject&) { s.gameObject().SetActive(false); }},
      {"parent deactivated", [](AudioSource&, GameObject& parent) { parent.SetActive(false); }},
      {"component disabled", [](AudioSource& s, GameObject&) { s.SetEnabled(false); }},
      {"object destroyed", [this](AudioSource& s, GameObject&) { scene.Destroy(s.gameObject()); }},
      {"component destroyed", [this](AudioSource& s, GameObject&) { scene.Destroy(s); }},
      {"parent destroyed", [this](AudioSource&, GameObject& parent) { scene.Destroy(parent); }},
  };
  for (const Case& c : cases) {
    GameObject& parent = scene.CreateObject("Car");
    // Some cases destroy the parent, after which the plain reference must not be used. The Ref
    // then gives null, so the cleanup at the end of the loop can tell whether anything is left to
    // destroy.
    const Ref<GameObject> car(parent);
    AudioSource& source =
        MakeSource("Horn", ClipSynth::Tone("Honk", 400.0f, 2.0f), &parent.transform());
    source.loop = true;
    source.Play();
    source.PlayOneShot(ClipSynth::Beep("Lock"));
    // Neither voice can end by itself during the check. The tone loops, and the beep lasts 0.1 s,
    // or 6 frames, of which only 4 have passed when the voices are counted.
    Frames(3);
    ASSERT_EQ(audio.voiceCount(), 2u) << c.what;
    c.remove(source, parent);
    scene.FlushDestroyed();
    Frames(1);
    EXPECT_EQ(audio.voiceCount(), 0u) << c.what;
    // Stopping this way is ordinary use, so it must not log anything.
    if (!Log::Lines().empty()) ADD_FAILURE() << c.what << ": " << Log::Lines().back().text;
    if (GameObject* left = car.get()) scene.Destroy(*left);
    scene.FlushDestroyed();
  }
}

TEST_F(AudioSourceTest, PlayOnAwakeStartsTheClipEachTimeTheSourceIsEnabled) {
  GameObject& car = scene.CreateObject("Car");
  // MakeSource assigns the clip after adding the component. Turning the parent off first means
  // that the source is first enabled with its clip already in place.
  car.SetActive(false);
  AudioSource& engine =
      MakeSource("Engine", ClipSynth::Tone("Idle", 90.0f, 1.0f), &car.transform());
  engine.loop = true;
  EXPECT_FALSE(engine.isPlaying());
  car.SetActive(true);
  EXPECT_TRUE(engine.isPlaying());
  Frames(30);
  car.SetActive(false);
  car.SetActive(true);
  // Half a second had played before the car was turned off, so 0 shows that enabling starts the
  // clip afresh and doesn't resume it.
  EXPECT_EQ(engine.time(), 0.0f);
  engine.playOnAwake = false;
  engine.SetEnabled(false);
  engine.SetEnabled(true);
  EXPECT_FALSE(engine.isPlaying());
  // Two starts for the two activations. The later SetEnabled(true) adds none because playOnAwake
  // was off by then.
  EXPECT_EQ(audio.TakePlayed(), (std::vector<std::string>{"Idle", "Idle"}));
}

TEST_F(AudioSourceTest, AnInactiveSourceRefusesToPlay) {
  AudioSource& source = MakeSource("Radio", ClipSynth::Beep("Beep"));
  source.SetEnabled(false);
  source.Play();
  source.PlayOneShot(source.clip);
  EXPECT_FALSE(source.isPlaying());
  EXPECT_TRUE(audio.TakePlayed().empty());
  EXPECT_TRUE(Log::Contains("AudioSource on 'Radio' is inactive; Play ignored"));
  EXPECT_TRUE(Log::Contains("PlayOneShot ignored"));
}

TEST_F(AudioSourceTest, AnUnknownOutputGroupPlaysThroughMasterWithAWarning) {
  AudioSource& source = MakeSource("Radio", ClipSynth::Beep("Beep"));
  source.outputGroup = "Music";
  source.Play();
  // A wrong group name costs only the routing; the sound itself must still start.
  EXPECT_TRUE(source.isPlaying());
  EXPECT_TRUE(Log::Contains("no mixer group 'Music'"));
}

TEST_F(AudioSourceTest, OperationsAreReachableByName) {
  AudioSource& source = MakeSource("Radio", ClipSynth::Beep("Beep", 1000.0f, 1.0f));
  const TypeInfo& type = source.type();
  // Operations are looked up by name and called with an empty argument list. The results come back
  // in a variant, so std::get also checks the type: it throws if the operation returns another
  // one.
  type.FindOperation("Play")->Call(source, {});
  Frames(6);
  EXPECT_EQ(std::get<bool>(type.FindOperation("isPlaying")->Call(source, {})), true);
  EXPECT_NEAR(std::get<float>(type.FindOperation("time")->Call(source, {})), 0.1f, 1e-3f);
  type.FindOperation("Stop")->Call(source, {});
  EXPECT_FALSE(source.isPlaying());
}

TEST(AudioSourceWithoutService, DoesNothingAndSaysNothing) {
  Log::SetEchoToStderr(false);
  Log::Clear();
  // These Services carry no audio system. Calls that would normally play must do nothing, and
  // unlike the inactive source above, they must not warn either.
  Services services;
  Scene scene(services);
  GameObject& radio = scene.CreateObject("Radio");
  AudioSource& source = radio.AddComponent<AudioSource>();
  source.clip = ClipSynth::Beep("Beep");
  source.Play();
  source.PlayOneShot(source.clip);
  EXPECT_FALSE(source.isPlaying());
  EXPECT_EQ(source.time(), 0.0f);
  radio.SetActive(false);
  scene.Destroy(radio);
  scene.FlushDestroyed();
  EXPECT_TRUE(Log::Lines().empty());
}

}  // namespace
}  // namespace engine::audiotest
