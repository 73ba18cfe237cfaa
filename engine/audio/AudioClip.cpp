/*
 * Builds clips as shared, const sample blocks and reads them back one sample at a time. Ready-made
 * samples go through Build, which repairs bad input so that later reads can rely on a positive
 * rate, a valid channel count and whole frames. Deferred clips store their frame count and a maker
 * instead, and the first sample read runs the maker once, on whichever thread gets there.
 * Accessors on a clip without data answer with defaults.
 */
#include "engine/audio/AudioClip.h"

#include <cmath>
#include <utility>

#include "engine/log/Log.h"

namespace engine {

namespace {

// name() returns a reference, so a clip without data needs a string that outlives the call.
const std::string kNoName;

void RepairSamples(const std::string& name, std::vector<float>& samples) {
  std::size_t repaired = 0;
  for (float& s : samples) {
    if (!std::isfinite(s)) {
      s = 0.0f;
      ++repaired;
    }
  }
  if (repaired > 0) {
    Log::Warning("AudioClip '" + name + "': " + std::to_string(repaired) +
                 " non-finite sample(s) silenced");
  }
}

// Integers have no NaN or infinity; this overload lets Build treat both sample types alike.
void RepairSamples(const std::string&, std::vector<std::int16_t>&) {}

}  // namespace

template <class T>
std::shared_ptr<const AudioClip::Data> AudioClip::Build(std::string name, int sampleRate,
                                                        int channels, std::vector<T> samples) {
  auto data = std::make_shared<Data>();
  // The name is moved first, so the warnings below read data->name; the parameter is spent by
  // then.
  data->name = std::move(name);
  if (sampleRate < 1) {
    Log::Warning("AudioClip '" + data->name + "': sample rate " + std::to_string(sampleRate) +
                 " refused; using " + std::to_string(kDefaultSampleRate));
    sampleRate = kDefaultSampleRate;
  }
  if (channels < 1 || channels > kMaxChannels) {
    Log::Warning("AudioClip '" + data->name + "': " + std::to_string(channels) +
                 " channels refused; using mono");
    channels = 1;
  }
  // Seven stereo samples leave 7 % 2 = 1 over: the last is dropped and the remaining six make 3
  // frames. This must follow the channel check, which rules out a division by zero.
  const std::size_t partial = samples.size() % static_cast<std::size_t>(channels);
  if (partial != 0) {
    Log::Warning("AudioClip '" + data->name + "': " + std::to_string(samples.size()) +
                 " samples do not fill whole frames; the last " + std::to_string(partial) +
                 " dropped");
    samples.resize(samples.size() - partial);
  }
  RepairSamples(data->name, samples);
  data->sampleRate = sampleRate;
  data->channels = channels;
  data->frames = samples.size() / static_cast<std::size_t>(channels);
  data->made = std::move(samples);
  return data;
}

AudioClip AudioClip::Deferred(std::string name, std::size_t frames,
                              std::function<std::vector<float>()> make) {
  auto data = std::make_shared<Data>();
  data->name = std::move(name);
  data->frames = frames;
  // Holds the float alternative from the start, so format() is right before the samples exist and
  // samples() can fetch the vector by type.
  data->made = std::vector<float>{};
  data->make = std::move(make);
  data->ready = false;
  AudioClip clip;
  clip.data_ = std::move(data);
  return clip;
}

// Fast path first: once ready is seen as true, the acquire load pairs with the release store below
// and the samples can be read without locking. Otherwise call_once lets one thread run the maker
// while the others wait. If the maker throws, the flag stays unset and the next read tries again.
const AudioClip::Samples& AudioClip::Data::samples() const {
  if (!ready.load(std::memory_order_acquire)) {
    std::call_once(once, [this] {
      std::vector<float>& samples = std::get<std::vector<float>>(made);
      samples = make();
      samples.resize(frames);  // a maker that miscounts gives silence, not reads past the end
      // Frees whatever the maker captured; it is not needed again.
      make = nullptr;
      ready.store(true, std::memory_order_release);
    });
  }
  return made;
}

AudioClip::AudioClip(std::string name, int sampleRate, int channels, std::vector<float> samples)
    : data_(Build(std::move(name), sampleRate, channels, std::move(samples))) {}

AudioClip::AudioClip(std::string name, int sampleRate, int channels,
                     std::vector<std::int16_t> samples)
    : data_(Build(std::move(name), sampleRate, channels, std::move(samples))) {}

const std::string& AudioClip::name() const {
  return data_ ? data_->name : kNoName;
}

int AudioClip::sampleRate() const {
  return data_ ? data_->sampleRate : kDefaultSampleRate;
}

int AudioClip::channels() const {
  return data_ ? data_->channels : 1;
}

SampleFormat AudioClip::format() const {
  return data_ && std::holds_alternative<std::vector<std::int16_t>>(data_->made)
             ? SampleFormat::Int16
             : SampleFormat::Float32;
}

std::size_t AudioClip::frameCount() const {
  return data_ ? data_->frames : 0;
}

float AudioClip::length() const {
  // Divides in double, so large frame counts keep their precision: 66150 frames at 44100 Hz give
  // 1.5 s. The rate is at least 1, and a clip without data gives 0.
  return static_cast<float>(static_cast<double>(frameCount()) / sampleRate());
}

float AudioClip::sample(std::size_t frame, int channel) const {
  // Bounds are checked against the stored frame count, so a read outside a deferred clip returns
  // silence without running its maker.
  if (!data_ || frame >= frameCount() || channel < 0 || channel >= data_->channels) return 0.0f;
  // Interleaved layout: frame 3, channel 1 of a stereo clip is at 3 * 2 + 1 = 7.
  const std::size_t index =
      frame * static_cast<std::size_t>(data_->channels) + static_cast<std::size_t>(channel);
  const Samples& samples = data_->samples();
  if (const auto* floats = std::get_if<std::vector<float>>(&samples)) return (*floats)[index];
  // Dividing by 32768 maps -32768 to exactly -1 and 32767 to just under 1.
  return static_cast<float>(std::get<std::vector<std::int16_t>>(samples)[index]) / 32768.0f;
}

}  // namespace engine
