#include "packages/ads/TestSettings.h"

#include <array>
#include <utility>

#include "engine/storage/SettingsStore.h"

namespace ads {

AdOutcome ParseAdOutcome(std::string_view text) {
  static constexpr std::array<std::pair<std::string_view, AdOutcome>, 5> kNames{{
      {"no-fill", AdOutcome::NoFill},
      {"error", AdOutcome::LoadError},
      {"closed-early", AdOutcome::ClosedEarly},
      {"late-reward", AdOutcome::LateReward},
      {"reward-twice", AdOutcome::RewardTwice},
  }};
  for (const auto& [name, outcome] : kNames) {
    if (text == name) return outcome;
  }
  return AdOutcome::Fill;
}

AdOutcome OutcomeFor(const engine::SettingsStore* settings, std::string_view key) {
  return settings ? ParseAdOutcome(settings->GetString(key)) : AdOutcome::Fill;
}

ConsentOutcome ParseConsentOutcome(std::string_view text) {
  static constexpr std::array<std::pair<std::string_view, ConsentOutcome>, 4> kNames{{
      {"not-required", ConsentOutcome::NotRequired},
      {"update-error", ConsentOutcome::UpdateError},
      {"no-form", ConsentOutcome::NoForm},
      {"form-error", ConsentOutcome::FormError},
  }};
  for (const auto& [name, outcome] : kNames) {
    if (text == name) return outcome;
  }
  return ConsentOutcome::ByGeography;
}

}  // namespace ads
