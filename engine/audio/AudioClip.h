#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <variant>
#include <vector>

namespace engine {

enum class SampleFormat { Float32, Int16 };

// A sound held in memory: interleaved PCM frames (one sample per channel each), float in
// [-1, 1] or 16-bit. Copies are cheap and share the samples, so sources, one-shots and the
// voices playing them can all hold the same clip by value. A default clip is empty and plays
// nothing.
class AudioClip {
 public:
  static constexpr int kDefaultSampleRate = 44100;
  static constexpr int kMaxChannels = 8;

  AudioClip() = default;
  // A bad rate or channel count falls back to kDefaultSampleRate / mono, a trailing partial
  // frame is dropped and non-finite samples become silence, each with a warning.
  AudioClip(std::string name, int sampleRate, int channels, std::vector<float> samples);
  AudioClip(std::string name, int sampleRate, int channels, std::vector<std::int16_t> samples);
  // A mono float clip of `frames` frames at kDefaultSampleRate whose samples `make` (which must
  // give exactly that many, each finite) computes when one is first read: sounds made in code
  // cost nothing in runs that never mix them, as headless ones do not.
  static AudioClip Deferred(std::string name, std::size_t frames,
                            std::function<std::vector<float>()> make);

  const std::string& name() const;
  int sampleRate() const;
  int channels() const;
  SampleFormat format() const;
  std::size_t frameCount() const;
  bool empty() const { return frameCount() == 0; }
  // Seconds.
  float length() const;
  // One channel of one frame as a float in [-1, 1]; outside the clip it reads silence.
  float sample(std::size_t frame, int channel) const;

 private:
  using Samples = std::variant<std::vector<float>, std::vector<std::int16_t>>;
  struct Data {
    std::string name;
    int sampleRate = kDefaultSampleRate;
    int channels = 1;
    std::size_t frames = 0;
    // Made at the first read for a deferred clip, which the mixing thread may be the one to do.
    const Samples& samples() const;
    mutable Samples made;
    mutable std::function<std::vector<float>()> make;  // deferred until `ready`
    mutable std::atomic<bool> ready{true};
    mutable std::once_flag once;
  };
  template <class T>
  static std::shared_ptr<const Data> Build(std::string name, int sampleRate, int channels,
                                           std::vector<T> samples);

  std::shared_ptr<const Data> data_;
};

}  // namespace engine
