/*
 * Turns settings text into the outcomes that loads, showings and consent act out. Both parsers
 * share one table lookup, each with its own fallback for text the table does not hold.
 */
#include "packages/ads/TestSettings.h"

#include <array>
#include <utility>

#include "engine/storage/SettingsStore.h"

namespace ads {

namespace {

// Compares whole names exactly, case included: "No-Fill" matches nothing and gives `otherwise`.
template <class T, std::size_t N>
T Lookup(const std::array<std::pair<std::string_view, T>, N>& names, std::string_view text,
         T otherwise) {
  for (const auto& [name, value] : names) {
    if (text == name) return value;
  }
  return otherwise;
}

}  // namespace

AdOutcome ParseAdOutcome(std::string_view text) {
  // The size is part of the type, so a sixth name does not compile until the 5 is raised.
  static constexpr std::array<std::pair<std::string_view, AdOutcome>, 5> kNames{{
      {"no-fill", AdOutcome::NoFill},
      {"error", AdOutcome::LoadError},
      {"closed-early", AdOutcome::ClosedEarly},
      {"late-reward", AdOutcome::LateReward},
      {"reward-twice", AdOutcome::RewardTwice},
  }};
  return Lookup(kNames, text, AdOutcome::Fill);
}

AdOutcome OutcomeFor(const engine::SettingsStore* settings, std::string_view key) {
  // Without a settings store there is nothing to ask, so loads fill as usual.
  return settings ? ParseAdOutcome(settings->GetString(key)) : AdOutcome::Fill;
}

ConsentOutcome ParseConsentOutcome(std::string_view text) {
  static constexpr std::array<std::pair<std::string_view, ConsentOutcome>, 4> kNames{{
      {"not-required", ConsentOutcome::NotRequired},
      {"update-error", ConsentOutcome::UpdateError},
      {"no-form", ConsentOutcome::NoForm},
      {"form-error", ConsentOutcome::FormError},
  }};
  return Lookup(kNames, text, ConsentOutcome::ByGeography);
}

}  // namespace ads
