#pragma once

#include "packages/ads/FullScreenAd.h"

namespace ads {

// A full-screen advertisement that can be skipped once its short countdown is over.
class InterstitialAd : public FullScreenAd {
 public:
  static constexpr float kSeconds = 3.0f;

  // Does nothing unless CanShowAd().
  void Show();

 private:
  friend class MobileAds;
  using FullScreenAd::FullScreenAd;
};

}  // namespace ads
