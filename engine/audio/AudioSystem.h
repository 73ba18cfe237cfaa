#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Ref.h"

namespace engine {

class AudioSource;

// A playing clip; 0 is no voice.
using VoiceId = std::uint64_t;

// The process-wide sound service: the mixer, the voices playing, the listener's pause and the
// backend the mix goes to. Components reach it through Services::audio via AudioSource; the
// frame loop calls Advance once per frame with the unscaled frame time, so sound keeps playing
// when the game's time scale is 0. Main thread only.
class AudioSystem {
 public:
  // Seconds one Advance counts at most: a long stall must not ask the backend for a huge mix.
  static constexpr float kMaxAdvanceSeconds = 1.0f;
  static constexpr float kMaxPitch = 3.0f;

  // Plays into a NullAudioBackend.
  AudioSystem();
  explicit AudioSystem(std::unique_ptr<AudioBackend> backend);
  ~AudioSystem();
  AudioSystem(const AudioSystem&) = delete;
  AudioSystem& operator=(const AudioSystem&) = delete;

  AudioMixer& mixer() { return mixer_; }
  const AudioMixer& mixer() const { return mixer_; }

  // Null puts a NullAudioBackend back. A nonsense format falls back to the default one.
  void SetBackend(std::unique_ptr<AudioBackend> backend);
  AudioBackend& backend() { return *backend_; }
  const AudioFormat& format() const { return format_; }

  // Presents the frame's mix to the backend, then moves every voice on by `seconds` of its
  // clip (times its pitch); voices that reach the end of a clip they do not loop stop.
  void Advance(float seconds);

  // While paused, voices keep their place and mix to silence; new ones wait paused too.
  void SetListenerPaused(bool paused) { listenerPaused_ = paused; }
  bool listenerPaused() const { return listenerPaused_; }

  // `frames` interleaved frames in format(), mixed from where the voices are now, clamped to
  // [-1, 1]. Reading only: Advance moves the voices.
  void MixVoices(float* out, int frames) const;

  // Names of the clips started since the last call, oldest first; clears the list.
  std::vector<std::string> TakePlayed();

  // The voices of AudioSource. A source's voice follows the source's volume, pitch, loop and
  // output group while it plays; a one-shot never loops and scales the volume by volumeScale.
  // An empty clip starts nothing (0) with a warning.
  VoiceId StartVoice(AudioSource& source, const AudioClip& clip, bool oneShot,
                     float volumeScale = 1.0f);
  void StopVoice(VoiceId id);
  void StopVoicesOf(const AudioSource& source);
  bool IsPlaying(VoiceId id) const;
  bool HasVoices(const AudioSource& source) const;
  // Seconds into its clip; 0 for a voice that is not playing.
  float VoiceTime(VoiceId id) const;
  std::size_t voiceCount() const { return voices_.size(); }

 private:
  struct Voice {
    VoiceId id = 0;
    AudioClip clip;
    Ref<AudioSource> source;
    bool oneShot = false;
    float volumeScale = 1.0f;
    double position = 0.0;  // in clip frames
    bool ended = false;
  };
  // What a voice plays with right now, read from its source.
  struct Playback {
    float gain;
    double step;  // clip frames per output frame
    bool loop;
  };
  std::optional<Playback> PlaybackOf(const Voice& voice) const;
  // False once the voice has ended.
  bool Move(Voice& voice, int frames) const;
  const Voice* Find(VoiceId id) const;

  AudioMixer mixer_;
  std::unique_ptr<AudioBackend> backend_;
  AudioFormat format_;
  std::vector<Voice> voices_;
  std::vector<std::string> played_;
  VoiceId nextVoice_ = 1;
  double carriedFrames_ = 0.0;  // the part of an output frame the last Advance left over
  bool listenerPaused_ = false;
};

}  // namespace engine
