#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Silence floor of the volume scale: this many decibels or fewer is no sound at all.
inline constexpr float kSilenceDecibels = -80.0f;
// Loudest a volume parameter may be set to.
inline constexpr float kMaxDecibels = 20.0f;

// A slider's 0..1 (clamped) as decibels: 20 log10, with 0 at the silence floor.
float LinearToDecibels(float linear);
// The gain a level in decibels stands for; the silence floor and below give 0.
float DecibelsToLinear(float decibels);

// Where voices are summed: a "Master" group and any groups routed into it, each with a volume
// in decibels exposed as a named parameter. Master's is "volume", at 0 dB to start with.
class AudioMixer {
 public:
  static constexpr std::string_view kMasterGroup = "Master";
  static constexpr std::string_view kVolumeParameter = "volume";

  AudioMixer();

  // A group routed into Master, its volume (0 dB at first) exposed as `volumeParameter`.
  // Refused with a warning when the group or the parameter name is taken.
  bool AddGroup(std::string name, std::string volumeParameter);
  bool HasGroup(std::string_view name) const;

  // Exposed parameters by name. False, changing nothing, for an unknown name (or a value that is
  // not a number); values are kept within [kSilenceDecibels, kMaxDecibels].
  bool SetFloat(std::string_view parameter, float decibels);
  bool GetFloat(std::string_view parameter, float& decibels) const;

  // The linear gain of a voice sent to `group`: the group's volume times Master's. An unknown or
  // empty group name means Master.
  float Gain(std::string_view group) const;

 private:
  struct Group {
    std::string name;
    std::string volumeParameter;
    float decibels = 0.0f;
  };
  const Group* FindGroup(std::string_view name) const;
  std::optional<std::size_t> ParameterIndex(std::string_view parameter) const;

  std::vector<Group> groups_;  // Master first
};

}  // namespace engine
