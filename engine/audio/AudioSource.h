#pragma once

#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Component.h"
#include "engine/reflect/Reflect.h"

namespace engine {

// Plays clips from its object through the audio service (Services::audio). `clip` is the
// source's own sound, started by Play (or by enabling the source when playOnAwake is set);
// PlayOneShot lays further clips over it, each playing once to its end. Volume, pitch, loop
// and the output group are read while the sound plays. Disabling or destroying the source
// stops everything it plays. Without an audio service it does nothing.
class AudioSource : public Component {
  DK_COMPONENT(AudioSource, Component)
 public:
  AudioClip clip;
  bool loop = false;
  float volume = 1.0f;  // 0..1
  float pitch = 1.0f;   // playback speed, 0..AudioSystem::kMaxPitch; 0 holds the sound still
  bool playOnAwake = true;
  // A mixer group by name; empty (or unknown) plays through the Master group.
  std::string outputGroup;

  // Starts `clip` from its beginning, cutting off the previous Play but not the one-shots.
  void Play();
  void PlayOneShot(const AudioClip& oneShot, float volumeScale = 1.0f);
  // Ends the clip and every one-shot.
  void Stop();
  // True while the clip or any one-shot sounds (also while the listener is paused).
  bool isPlaying() const;
  // Seconds into `clip` of the running Play; 0 when it is not playing. (This hides
  // Component::time(); reach the clock through services() here.)
  float time() const;

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  // Null in fixtures without sound.
  AudioSystem* audio() const;
  // Inactive sources refuse to start anything, with a warning.
  bool CanStart(const char* what) const;

  VoiceId voice_ = 0;
};

}  // namespace engine
