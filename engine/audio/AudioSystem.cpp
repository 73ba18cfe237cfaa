/*
 * Keeps the list of playing voices, moves them through their clips and mixes them on request. Each
 * Advance turns seconds into whole output frames, lets the backend mix from the current positions,
 * then moves the voices and removes those that ended. MixVoices and Move both take gain, speed and
 * looping from PlaybackOf, so changes on a source take effect while it sounds. A voice holds its
 * own clip but refers to its source, and ends at the next Advance once that source is gone.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"

namespace engine {

namespace {

constexpr double kEndTolerance = 1e-6;  // clip frames

// Screens out NaN and infinity before clamping, since clamp passes NaN on.
float Finite(float value, float fallback) {
  return std::isfinite(value) ? value : fallback;
}

// Linear interpolation between neighbouring frames; past the end a loop wraps to its start.
float SampleAt(const AudioClip& clip, double position, int channel, bool loop) {
  const std::size_t frames = clip.frameCount();
  const auto frame = static_cast<std::size_t>(position);
  const auto fraction = static_cast<float>(position - static_cast<double>(frame));
  // At the last frame of a clip that does not loop, next is one past the end, where sample() reads
  // 0, so the sound fades to silence instead of reading out of bounds.
  const std::size_t next = frame + 1 < frames ? frame + 1 : (loop ? 0 : frames);
  const int clipChannel = std::min(channel, clip.channels() - 1);  // mono feeds every channel
  const float a = clip.sample(frame, clipChannel);
  const float b = clip.sample(next, clipChannel);
  // At position 2.25, with 0.4 in frame 2 and 0.8 in frame 3, this gives 0.4 + 0.4 * 0.25 = 0.5.
  return a + (b - a) * fraction;
}

}  // namespace

AudioSystem::AudioSystem() : AudioSystem(nullptr) {}

AudioSystem::AudioSystem(std::unique_ptr<AudioBackend> backend) {
  SetBackend(std::move(backend));
}

AudioSystem::~AudioSystem() = default;

void AudioSystem::SetBackend(std::unique_ptr<AudioBackend> backend) {
  // Null is replaced here, so backend_ always points to a backend.
  backend_ = backend ? std::move(backend) : std::make_unique<NullAudioBackend>();
  format_ = backend_->format();
  if (format_.sampleRate < 1 || format_.channels < 1 ||
      format_.channels > AudioClip::kMaxChannels) {
    Log::Warning("AudioSystem: backend format " + std::to_string(format_.sampleRate) + " Hz, " +
                 std::to_string(format_.channels) + " channel(s) refused; using the default");
    format_ = AudioFormat{};
  }
  // The leftover was counted at the old format's sample rate and means nothing at the new one.
  carriedFrames_ = 0.0;
}

std::optional<AudioSystem::Playback> AudioSystem::PlaybackOf(const Voice& voice) const {
  const AudioSource* source = voice.source.get();
  if (!source) return std::nullopt;
  const float volume = std::clamp(Finite(source->volume, 1.0f), 0.0f, 1.0f);
  const float pitch = std::clamp(Finite(source->pitch, 1.0f), 0.0f, kMaxPitch);
  // The step converts rates and applies pitch: a 44100 Hz clip on a 48000 Hz output moves 0.91875
  // clip frames per output frame, or 1.8375 at pitch 2.
  return Playback{volume * voice.volumeScale * mixer_.Gain(source->outputGroup),
                  static_cast<double>(voice.clip.sampleRate()) / format_.sampleRate * pitch,
                  !voice.oneShot && source->loop};
}

bool AudioSystem::Move(Voice& voice, int frames) const {
  const std::optional<Playback> playback = PlaybackOf(voice);
  if (!playback) return false;
  voice.position += frames * playback->step;
  const auto length = static_cast<double>(voice.clip.frameCount());
  // Rate ratios like 44100/48000 are not exact: a whisker short of the end counts as the end,
  // or a clip of a whole number of frames would overrun by one.
  if (voice.position < length - kEndTolerance) return true;
  if (!playback->loop) return false;
  // Keeps the overshoot, so loops stay in time: 1250.5 in a clip of 1000 frames continues at
  // 250.5. The length is not 0, because StartVoice refuses empty clips.
  voice.position = std::fmod(voice.position, length);
  // The remainder can itself land a whisker short of the end, which counts as the start of the
  // next pass.
  if (voice.position >= length - kEndTolerance) voice.position = 0.0;
  return true;
}

void AudioSystem::Advance(float seconds) {
  // Written as a negation so that NaN is refused along with negative times.
  if (!(seconds >= 0.0f)) {
    Log::Warning("AudioSystem: advance by " + std::to_string(seconds) + " s ignored");
    return;
  }
  // The fraction is carried so that rounding down loses no time: at 48000 Hz, 0.0101 s is 484.8
  // frames, so 484 go out and 0.8 is kept; the same time again makes 485.6, and 485 go out.
  const double exact =
      std::min(seconds, kMaxAdvanceSeconds) * static_cast<double>(format_.sampleRate) +
      carriedFrames_;
  const auto frames = static_cast<int>(std::floor(exact));
  carriedFrames_ = exact - frames;
  backend_->Present(*this, frames);
  // Moving by 0 frames while paused keeps each position but still ends voices whose source is
  // gone.
  const int moved = listenerPaused_ ? 0 : frames;
  // Moves and marks first, erases after, so the predicate given to erase_if changes nothing.
  for (Voice& voice : voices_) voice.ended = !Move(voice, moved);
  std::erase_if(voices_, [](const Voice& voice) { return voice.ended; });
}

void AudioSystem::MixVoices(float* out, int frames) const {
  if (!out || frames <= 0) return;
  const int channels = format_.channels;
  // Widened before multiplying, so a large frame count cannot overflow int.
  float* const end = out + static_cast<std::ptrdiff_t>(frames) * channels;
  std::fill(out, end, 0.0f);
  if (listenerPaused_) return;
  for (const Voice& voice : voices_) {
    const std::optional<Playback> playback = PlaybackOf(voice);
    if (!playback) continue;
    const auto length = static_cast<double>(voice.clip.frameCount());
    // A local copy: the voice's own position must stay put until Advance moves it.
    double position = voice.position;
    for (float* frame = out; frame != end; frame += channels) {
      if (position >= length) {
        // The rest of the buffer keeps what the other voices added, so a sound may end partway
        // through a mix.
        if (!playback->loop) break;
        position = std::fmod(position, length);
      }
      for (int c = 0; c < channels; ++c) {
        frame[c] += playback->gain * SampleAt(voice.clip, position, c, playback->loop);
      }
      position += playback->step;
    }
  }
  // Clamped after all voices are summed, so 0.7 + 0.6 becomes 1 here, while 0.7 + 0.6 - 0.5 keeps
  // its 0.8.
  std::for_each(out, end, [](float& s) { s = std::clamp(s, -1.0f, 1.0f); });
}

std::vector<std::string> AudioSystem::TakePlayed() {
  return std::exchange(played_, {});
}

VoiceId AudioSystem::StartVoice(AudioSource& source, const AudioClip& clip, bool oneShot,
                                float volumeScale) {
  if (clip.empty()) {
    Log::Warning("AudioSource on '" + source.gameObject().name() + "': no clip to play");
    return 0;
  }
  // An unknown group gives a warning but does not stop the sound, as Gain falls back to Master.
  if (!source.outputGroup.empty() && !mixer_.HasGroup(source.outputGroup)) {
    Log::Warning("AudioSource on '" + source.gameObject().name() + "': no mixer group '" +
                 source.outputGroup + "'; playing through " +
                 std::string(AudioMixer::kMasterGroup));
  }
  // There is no upper limit: a scale of 2 brings a source volume of 0.5 up to full level.
  const float scale = std::max(Finite(volumeScale, 1.0f), 0.0f);
  // Ids count up from 1, which leaves 0 free to mean no voice. The voice stores its own clip, so
  // assigning another clip to the source does not affect it.
  voices_.push_back(Voice{nextVoice_++, clip, Ref<AudioSource>(source), oneShot, scale});
  played_.push_back(clip.name());
  return voices_.back().id;
}

void AudioSystem::StopVoice(VoiceId id) {
  std::erase_if(voices_, [id](const Voice& v) { return v.id == id; });
}

void AudioSystem::StopVoicesOf(const AudioSource& source) {
  // A voice whose source is gone yields null, which matches no source; Advance removes it.
  std::erase_if(voices_, [&](const Voice& v) { return v.source.get() == &source; });
}

const AudioSystem::Voice* AudioSystem::Find(VoiceId id) const {
  const auto found =
      std::find_if(voices_.begin(), voices_.end(), [id](const Voice& v) { return v.id == id; });
  return found == voices_.end() ? nullptr : &*found;
}

bool AudioSystem::IsPlaying(VoiceId id) const {
  return id != 0 && Find(id) != nullptr;
}

bool AudioSystem::HasVoices(const AudioSource& source) const {
  return std::any_of(voices_.begin(), voices_.end(),
                     [&](const Voice& v) { return v.source.get() == &source; });
}

float AudioSystem::VoiceTime(VoiceId id) const {
  const Voice* voice = Find(id);
  // Position counts clip frames, so it is divided by the clip's rate and not the output's: frame
  // 22050 at 44100 Hz is 0.5 s, whatever the pitch.
  return voice ? static_cast<float>(voice->position / voice->clip.sampleRate()) : 0.0f;
}

}  // namespace engine
