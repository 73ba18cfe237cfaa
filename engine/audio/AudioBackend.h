#pragma once

namespace engine {

class AudioSystem;

// The sample stream a backend takes: interleaved float frames.
struct AudioFormat {
  int sampleRate = 48000;
  int channels = 2;
};

// Where the mixed sound goes. Once per frame, on the main thread, the audio system hands its
// backend the number of output frames that frame lasted; a device backend mixes them with
// AudioSystem::MixVoices and queues them for the device. Playback time is the system's own
// business, so a backend that plays nothing still lets voices run and end.
class AudioBackend {
 public:
  virtual ~AudioBackend() = default;

  virtual AudioFormat format() const { return {}; }
  virtual void Present(const AudioSystem& system, int frames) = 0;
};

}  // namespace engine
