#pragma once

#include "engine/audio/AudioBackend.h"

namespace engine {

// No device: headless runs and tests. The voices still advance and end on time.
class NullAudioBackend final : public AudioBackend {
 public:
  void Present(const AudioSystem&, int) override {}
};

}  // namespace engine
