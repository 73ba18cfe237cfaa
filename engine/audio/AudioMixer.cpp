/*
 * Converts between linear volume and decibels, and keeps a flat list of groups whose levels are
 * set through parameter names. Levels are stored in decibels and turned into a linear gain when
 * Gain is asked for, so a change reaches voices that are already playing. Group and parameter
 * names are unique, which lets the lookups stop at the first match.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "engine/log/Log.h"

namespace engine {

float LinearToDecibels(float linear) {
  if (!(linear > 0.0f)) return kSilenceDecibels;  // NaN too
  // 0.5 gives about -6.02 dB; 0.00001 would give -100 and is raised to the floor of -80.
  return std::max(20.0f * std::log10(std::min(linear, 1.0f)), kSilenceDecibels);
}

float DecibelsToLinear(float decibels) {
  if (!(decibels > kSilenceDecibels)) return 0.0f;
  // -20 dB gives 0.1, and the cap of 20 dB limits the gain to 10. The negated test above also
  // sends NaN to 0.
  return std::pow(10.0f, std::min(decibels, kMaxDecibels) / 20.0f);
}

AudioMixer::AudioMixer() {
  // Master has to be the first entry, because Gain takes it from the front of the list.
  groups_.push_back({std::string(kMasterGroup), std::string(kVolumeParameter)});
}

const AudioMixer::Group* AudioMixer::FindGroup(std::string_view name) const {
  const auto found =
      std::find_if(groups_.begin(), groups_.end(), [&](const Group& g) { return g.name == name; });
  return found == groups_.end() ? nullptr : &*found;
}

std::optional<std::size_t> AudioMixer::ParameterIndex(std::string_view parameter) const {
  for (std::size_t i = 0; i < groups_.size(); ++i) {
    if (groups_[i].volumeParameter == parameter) return i;
  }
  return std::nullopt;
}

bool AudioMixer::AddGroup(std::string name, std::string volumeParameter) {
  if (name.empty() || volumeParameter.empty() || HasGroup(name) ||
      ParameterIndex(volumeParameter)) {
    Log::Warning("AudioMixer: group '" + name + "' with parameter '" + volumeParameter +
                 "' refused: the name or the parameter is empty or taken");
    return false;
  }
  groups_.push_back({std::move(name), std::move(volumeParameter)});
  return true;
}

bool AudioMixer::HasGroup(std::string_view name) const {
  return FindGroup(name) != nullptr;
}

bool AudioMixer::SetFloat(std::string_view parameter, float decibels) {
  const std::optional<std::size_t> index = ParameterIndex(parameter);
  if (!index) {
    Log::Warning("AudioMixer: no exposed parameter '" + std::string(parameter) + "'");
    return false;
  }
  // Checked separately because clamp would let NaN through; infinities do get clamped to the
  // limits.
  if (std::isnan(decibels)) {
    Log::Warning("AudioMixer: '" + std::string(parameter) + "' set to a non-number; ignored");
    return false;
  }
  groups_[*index].decibels = std::clamp(decibels, kSilenceDecibels, kMaxDecibels);
  return true;
}

bool AudioMixer::GetFloat(std::string_view parameter, float& decibels) const {
  const std::optional<std::size_t> index = ParameterIndex(parameter);
  if (!index) return false;
  decibels = groups_[*index].decibels;
  return true;
}

float AudioMixer::Gain(std::string_view group) const {
  const Group& master = groups_.front();
  const Group* routed = FindGroup(group);
  const float masterGain = DecibelsToLinear(master.decibels);
  // Gains multiply: a group at -20 dB under a Master at -20 dB gives 0.1 * 0.1 = 0.01. The
  // comparison with master keeps its level from being applied twice when a voice is routed to
  // Master by name.
  return routed && routed != &master ? masterGain * DecibelsToLinear(routed->decibels) : masterGain;
}

}  // namespace engine
