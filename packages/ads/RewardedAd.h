#pragma once

#include <functional>

#include "packages/ads/FullScreenAd.h"

namespace ads {

// A full-screen advertisement that grants a reward once watched to the end: its countdown can
// only be left when it is over.
class RewardedAd : public FullScreenAd {
 public:
  static constexpr float kSeconds = 5.0f;
  static constexpr const char* kRewardType = "coins";
  static constexpr double kRewardAmount = 10.0;

  // Does nothing unless CanShowAd(). `onUserEarnedReward` runs on the callback thread.
  void Show(std::function<void(Reward)> onUserEarnedReward);

 private:
  friend class MobileAds;
  using FullScreenAd::FullScreenAd;
};

}  // namespace ads
