/*
 * Gives the manager its sound clips and a silent-at-start AudioSource. A clip is known by its
 * position in the list, so the order is fixed.
 */
#include "content/Garage/GarageParts.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/ClipSynth.h"
#include "engine/core/Scene.h"
#include "game/Garage/GarageManager.h"

namespace content::garage {

void AddGarageSounds(engine::Scene& scene, game::GarageManager& manager) {
  namespace synth = engine::ClipSynth;
  static constexpr float kBoughtNotes[] = {784.0f, 1046.5f, 1318.5f};
  // The empty entry keeps the last clip at index 3; without it that clip would move to 2. Being
  // static, the clips are synthesised on the first call only.
  static const std::vector<engine::AudioClip> clips{
      synth::Beep("GarageSesler[0]", 1400.0f, 0.05f, 0.3f),  // a button, a purchase tried
      synth::Chime("GarageSesler[1]", kBoughtNotes, 0.16f),  // bought, or the colour back
      {},
      synth::Beep("GarageSesler[3]", 900.0f, 0.06f, 0.25f),  // another tab
  };
  manager.GarageSesler = clips;
  auto& source = scene.CreateObject("Seskaynagi").AddComponent<engine::AudioSource>();
  source.playOnAwake = false;
  manager.Seskaynagi = engine::Ref<engine::AudioSource>(source);
}

}  // namespace content::garage
