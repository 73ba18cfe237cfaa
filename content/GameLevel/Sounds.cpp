// The level's sound slots, synthesized, and the source that plays them. A clip is named after
// its slot, so what was played can be read back by name.

#include <string>
#include <vector>

#include "content/GameLevel/GameLevelParts.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/ClipSynth.h"
#include "engine/core/Scene.h"
#include "game/Common/SoundSlots.h"
#include "game/GameLevel/GameManager.h"

namespace content {

namespace {

std::string SlotName(int slot) {
  return "Sesler[" + std::to_string(slot) + "]";
}

engine::AudioClip SlotClip(int slot) {
  namespace synth = engine::ClipSynth;
  static constexpr float kMoneyNotes[] = {1046.5f, 1318.5f, 1568.0f};
  static constexpr float kParkingNotes[] = {659.3f, 880.0f};
  static constexpr float kWarningNotes[] = {880.0f, 587.3f};
  const std::string name = SlotName(slot);
  switch (slot) {
    case game::sounds::Refusal:
      return synth::Beep(name, 180.0f, 0.3f);  // refused
    case game::sounds::FuelPump:
      return synth::Tone(name, 110.0f, 1.5f, 0.35f);  // fuel pump running
    case game::sounds::Walking:
      return synth::NoiseBurst(name, 0.35f, 3, 0.3f);  // a footstep, looped
    case game::sounds::MoneyReceived:
      return synth::Chime(name, kMoneyNotes, 0.18f);  // money received
    case game::sounds::Click:
      return synth::Beep(name, 1400.0f, 0.05f, 0.3f);  // click
    case game::sounds::Parked:
      return synth::Chime(name, kParkingNotes, 0.25f);  // parking spot reached
    case game::sounds::Warning:
      return synth::Chime(name, kWarningNotes, 0.15f);  // a warning is shown
    case game::sounds::Horn:
      return synth::Beep(name, 392.0f, 1.0f, 0.3f);  // a car horn, looped while held
    default:
      return {};
  }
}

}  // namespace

void AddSounds(engine::Scene& scene, game::GameManager& manager) {
  // Synthesized once: every level build (a restart, each test) shares the same samples.
  static const std::vector<engine::AudioClip> clips = [] {
    std::vector<engine::AudioClip> made;
    for (int slot = 0; slot < game::sounds::Count; ++slot) made.push_back(SlotClip(slot));
    return made;
  }();
  manager.Sesler = clips;
  auto& source = scene.CreateObject("SesKaynagi").AddComponent<engine::AudioSource>();
  source.playOnAwake = false;
  manager.SesKaynagi = engine::Ref<engine::AudioSource>(source);
}

}  // namespace content
