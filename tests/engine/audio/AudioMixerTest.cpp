/*
 * Checks the decibel conversions and the mixer's named parameters and groups. The two conversion
 * tests are plain tables, run without a mixer. The fixture tests use a fresh AudioMixer each, set
 * values by parameter name and read them back with GetFloat, or read the combined effect with
 * Gain. Refused calls must return false and leave the stored state as it was.
 */
#include "engine/audio/AudioMixer.h"

#include <gtest/gtest.h>

#include <limits>

#include "engine/log/Log.h"

namespace engine {
namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInfinity = std::numeric_limits<float>::infinity();

TEST(AudioMixer, LinearToDecibelsHasASilenceFloor) {
  struct Case {
    float linear;
    float decibels;
  };
  // The formula is 20 * log10(linear), so 0.5 gives -6.0206. Zero, negative and NaN inputs land on
  // the -80 floor, and anything above 1 is held at 0 dB.
  const Case cases[] = {
      {1.0f, 0.0f},    {0.5f, -6.0206f}, {0.1f, -20.0f},    {0.01f, -40.0f},
      {1e-4f, -80.0f}, {1e-6f, -80.0f},  {0.0f, -80.0f},    {-0.5f, -80.0f},
      {2.0f, 0.0f},    {kNaN, -80.0f},   {kInfinity, 0.0f},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(LinearToDecibels(c.linear), c.decibels, 1e-3f) << c.linear;
  }
}

TEST(AudioMixer, DecibelsToLinearIsSilentAtTheFloor) {
  struct Case {
    float decibels;
    float linear;
  };
  // Just above the floor the result is small but not zero: -79.9 gives 10^(-79.9 / 20) =
  // 1.0116e-4. At -80 it drops to exactly 0. The top is held at 20 dB, a factor of 10.
  const Case cases[] = {
      {0.0f, 1.0f},    {-6.0206f, 0.5f}, {-20.0f, 0.1f}, {-79.9f, 1.0116e-4f}, {-80.0f, 0.0f},
      {-120.0f, 0.0f}, {20.0f, 10.0f},   {60.0f, 10.0f}, {kNaN, 0.0f},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(DecibelsToLinear(c.decibels), c.linear, 1e-6f) << c.decibels;
  }
}

class AudioMixerParameters : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::SetEchoToStderr(false);
    Log::Clear();
  }
  AudioMixer mixer;
};

TEST_F(AudioMixerParameters, VolumeIsExposedAndKeptWithinRange) {
  float value = -1.0f;
  ASSERT_TRUE(mixer.GetFloat("volume", value));
  EXPECT_EQ(value, 0.0f);
  struct Case {
    float set;
    float kept;
  };
  const Case cases[] = {{-12.5f, -12.5f},
                        {-200.0f, kSilenceDecibels},
                        {45.0f, kMaxDecibels},
                        {-kInfinity, kSilenceDecibels}};
  for (const Case& c : cases) {
    ASSERT_TRUE(mixer.SetFloat("volume", c.set));
    ASSERT_TRUE(mixer.GetFloat("volume", value));
    EXPECT_EQ(value, c.kept) << c.set;
  }
  // The last row above left the volume at kSilenceDecibels, so reading that value again shows that
  // the refused NaN did not overwrite it.
  EXPECT_FALSE(mixer.SetFloat("volume", kNaN));
  ASSERT_TRUE(mixer.GetFloat("volume", value));
  EXPECT_EQ(value, kSilenceDecibels);
}

TEST_F(AudioMixerParameters, UnknownNamesAreRefusedAndChangeNothing) {
  // A recognisable starting value, to show that a failed GetFloat leaves its output argument
  // alone.
  float value = 3.0f;
  EXPECT_FALSE(mixer.GetFloat("Volume", value));  // names are exact
  EXPECT_EQ(value, 3.0f);
  EXPECT_FALSE(mixer.SetFloat("musicVolume", -10.0f));
  EXPECT_TRUE(Log::Contains("no exposed parameter 'musicVolume'"));
  EXPECT_FLOAT_EQ(mixer.Gain(""), 1.0f);
}

TEST_F(AudioMixerParameters, GroupsMultiplyWithMaster) {
  ASSERT_TRUE(mixer.AddGroup("Music", "musicVolume"));
  ASSERT_TRUE(mixer.SetFloat("volume", LinearToDecibels(0.5f)));
  ASSERT_TRUE(mixer.SetFloat("musicVolume", LinearToDecibels(0.25f)));
  // Gains multiply: 0.5 for master times 0.25 for the group is 0.125. A group name the mixer
  // doesn't know gets the master gain alone.
  EXPECT_NEAR(mixer.Gain("Music"), 0.125f, 1e-5f);
  EXPECT_NEAR(mixer.Gain("Master"), 0.5f, 1e-5f);
  EXPECT_NEAR(mixer.Gain("Nowhere"), 0.5f, 1e-5f);

  // Refused in turn: a group name already present, a parameter name already in use, an empty group
  // name and an empty parameter name.
  EXPECT_FALSE(mixer.AddGroup("Music", "other"));
  EXPECT_FALSE(mixer.AddGroup("Effects", "volume"));
  EXPECT_FALSE(mixer.AddGroup("", "effectsVolume"));
  EXPECT_FALSE(mixer.AddGroup("Effects", ""));
  EXPECT_FALSE(mixer.HasGroup("Effects"));
  EXPECT_TRUE(Log::Contains("group 'Music' with parameter 'other' refused"));
}

}  // namespace
}  // namespace engine
