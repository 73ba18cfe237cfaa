/*
 * Forwards a component's playback calls to the audio system, which owns the voices. The source
 * remembers just the id of its latest Play, for replacing that voice and reading its time;
 * one-shots are found through their link back to the source.
 */
#include "engine/audio/AudioSource.h"

#include "engine/core/GameObject.h"
#include "engine/core/Services.h"
#include "engine/log/Log.h"

namespace engine {

DK_REFLECT(AudioSource) {
  DK_FIELD(loop);
  DK_FIELD(volume);
  DK_FIELD(pitch);
  DK_FIELD(playOnAwake);
  DK_FIELD(outputGroup);
  DK_OP(Play);
  DK_OP(Stop);
  DK_OP(isPlaying);
  DK_OP(time);
}

AudioSystem* AudioSource::audio() const {
  return services().audio;
}

bool AudioSource::CanStart(const char* what) const {
  if (!audio()) return false;
  if (isActiveAndEnabled()) return true;
  Log::Warning("AudioSource on '" + gameObject().name() + "' is inactive; " + what + " ignored");
  return false;
}

void AudioSource::Play() {
  if (!CanStart("Play")) return;
  // The old id may be 0 or belong to a voice that has ended; both match nothing, so no check is
  // needed.
  audio()->StopVoice(voice_);
  voice_ = audio()->StartVoice(*this, clip, false);
}

void AudioSource::PlayOneShot(const AudioClip& oneShot, float volumeScale) {
  if (CanStart("PlayOneShot")) audio()->StartVoice(*this, oneShot, true, volumeScale);
}

void AudioSource::Stop() {
  // Clears the id, then ends the voices by source, which catches the one-shots too.
  voice_ = 0;
  if (audio()) audio()->StopVoicesOf(*this);
}

bool AudioSource::isPlaying() const {
  return audio() && audio()->HasVoices(*this);
}

float AudioSource::time() const {
  return audio() ? audio()->VoiceTime(voice_) : 0.0f;
}

void AudioSource::OnEnable() {
  // Testing for an empty clip here avoids the warning StartVoice would log for it.
  if (playOnAwake && !clip.empty()) Play();
}

void AudioSource::OnDisable() {
  Stop();
}

void AudioSource::OnDestroy() {
  Stop();
}

}  // namespace engine
