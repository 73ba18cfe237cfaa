/*
 * Times the reward of one showing by its chosen outcome. Show hangs two handlers on the panel: the
 * end of the countdown schedules the grant, and the close reports the end, carrying a grant held
 * back until then.
 */
#include "packages/ads/RewardedAd.h"

#include "packages/ads/AdPanel.h"
#include "packages/ads/MobileAds.h"

namespace ads {

void RewardedAd::Show(std::function<void(Reward)> onUserEarnedReward) {
  AdPanel* panel = BeginShow(FullScreenKind::Rewarded, kSeconds);
  if (!panel) return;
  const AdOutcome how = outcome();
  auto grant = [onUserEarnedReward = std::move(onUserEarnedReward)] {
    if (onUserEarnedReward) onUserEarnedReward(Reward{kRewardType, kRewardAmount});
  };
  panel->onCountdownEnd = [&sdk = sdk_, how, grant] {
    if (how == AdOutcome::LateReward) return;
    sdk.Schedule(0, {}, grant);
    if (how == AdOutcome::RewardTwice) sdk.Schedule(0, {}, grant);
  };
  // Holding `self` keeps the advertisement alive as long as the panel keeps this handler.
  panel->onClosed = [self = std::static_pointer_cast<RewardedAd>(shared_from_this()), how,
                     grant](bool finished) {
    self->ReportClosed(finished && how == AdOutcome::LateReward ? grant : std::function<void()>{});
  };
}

}  // namespace ads
