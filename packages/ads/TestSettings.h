#pragma once

#include <string_view>

namespace engine {
class SettingsStore;
}

namespace ads {

// Settings keys that choose what the offline network does, so tests and scripts can have it
// fail on purpose. An absent key (or a text the network does not know) fills normally.
namespace test_keys {
inline constexpr std::string_view Rewarded = "AdsTestRewarded";
inline constexpr std::string_view Interstitial = "AdsTestInterstitial";
inline constexpr std::string_view Banner = "AdsTestBanner";
inline constexpr std::string_view Consent = "AdsTestConsent";
// The consent the player gave on this device: kept as a real consent component keeps it.
inline constexpr std::string_view ConsentGiven = "AdsConsentGiven";
}  // namespace test_keys

// What a load and a showing do.
enum class AdOutcome {
  Fill,         // loads; a rewarded one grants its reward when its countdown ends
  NoFill,       // the load fails: nothing to show
  LoadError,    // the load fails with a network error
  ClosedEarly,  // loads, but the showing closes before its countdown ends: no reward
  LateReward,   // the reward comes only after the advertisement has closed
  RewardTwice,  // the reward is delivered twice for the one showing
};

// "no-fill", "error", "closed-early", "late-reward", "reward-twice"; anything else fills.
AdOutcome ParseAdOutcome(std::string_view text);
AdOutcome OutcomeFor(const engine::SettingsStore* settings, std::string_view key);

// What the consent component finds.
enum class ConsentOutcome {
  ByGeography,  // required in the EEA until the player has chosen, elsewhere not required
  NotRequired,
  UpdateError,  // the consent information update fails
  NoForm,       // no consent form is available
  FormError,    // the form fails to load
};

// "not-required", "update-error", "no-form", "form-error"; anything else goes by geography.
ConsentOutcome ParseConsentOutcome(std::string_view text);

}  // namespace ads
