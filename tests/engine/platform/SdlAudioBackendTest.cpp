#include "engine/platform/SdlAudioBackend.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/audio/AudioSystem.h"
#include "engine/log/Log.h"
#include "engine/platform/AudioQueuePlan.h"

namespace engine {
namespace {

constexpr int kFrame = 800;  // a 60 Hz frame at 48 kHz

int AudioWarnings() {
  int count = 0;
  for (const LogLine& line : Log::Lines()) {
    if (line.level == LogLevel::Warning && line.text.starts_with("audio:")) ++count;
  }
  return count;
}

// SDL picks its audio driver from the environment when the device first opens.
class SdlAudioBackendTest : public ::testing::Test {
 protected:
  void UseDriver(const char* name) { setenv("SDL_AUDIODRIVER", name, 1); }
  ~SdlAudioBackendTest() override { unsetenv("SDL_AUDIODRIVER"); }
};

TEST_F(SdlAudioBackendTest, WithoutADeviceTheGamePlaysSilentAfterOneWarning) {
  UseDriver("no-such-driver");
  Log::Clear();
  auto backend = std::make_unique<SdlAudioBackend>();
  SdlAudioBackend& device = *backend;
  AudioSystem audio(std::move(backend));
  for (int i = 0; i < 5; ++i) audio.Advance(1.0f / 60.0f);
  EXPECT_FALSE(device.playing());
  EXPECT_EQ(device.queuedFrames(), 0);
  EXPECT_EQ(AudioWarnings(), 1);
}

TEST_F(SdlAudioBackendTest, OpensAtTheFirstFrameAndNeverQueuesPastTheHighMark) {
  UseDriver("dummy");
  auto backend = std::make_unique<SdlAudioBackend>();
  SdlAudioBackend& device = *backend;
  AudioSystem audio(std::move(backend));
  EXPECT_FALSE(device.playing());
  const int high = static_cast<int>(AudioQueuePlan::kHighSeconds * audio.format().sampleRate);
  // Frames far faster than the device plays them: the queue tops out instead of growing.
  for (int i = 0; i < 30; ++i) {
    audio.Advance(static_cast<float>(kFrame) / static_cast<float>(audio.format().sampleRate));
    ASSERT_TRUE(device.playing());
    EXPECT_LE(device.queuedFrames(), high);
  }
  EXPECT_GT(device.queuedFrames(), 0);
}

}  // namespace
}  // namespace engine
