#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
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
  struct Data {
    std::string name;
    int sampleRate = kDefaultSampleRate;
    int channels = 1;
    std::variant<std::vector<float>, std::vector<std::int16_t>> samples;
  };
  template <class T>
  static std::shared_ptr<const Data> Build(std::string name, int sampleRate, int channels,
                                           std::vector<T> samples);

  std::shared_ptr<const Data> data_;
};

}  // namespace engine
