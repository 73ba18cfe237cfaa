/*
 * Loads a banner in delayed steps: a main-thread step draws the strip, then the success handler is
 * scheduled separately. A refill removes the old strip first. Once destroyed, the view accepts no
 * further load.
 */
#include "packages/ads/BannerView.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "packages/ads/AdViews.h"
#include "packages/ads/MobileAds.h"

namespace ads {

void BannerView::LoadAd(const AdRequest&) {
  if (destroyed_) return;
  const AdOutcome outcome = sdk_.OutcomeFor(test_keys::Banner);
  std::weak_ptr<BannerView> self = weak_from_this();
  if (MobileAds::Fails(outcome)) {
    // The handler is copied now, so one set after this call misses this load.
    sdk_.Schedule(MobileAds::kLoadFrames, {}, [failed = OnBannerAdLoadFailed, outcome] {
      if (failed) failed(MobileAds::LoadError(outcome));
    });
    return;
  }
  // The weak pointer lets a banner be released while its load waits; one that is gone or destroyed
  // takes no serving number and reports no success.
  sdk_.Schedule(MobileAds::kLoadFrames, [self, &sdk = sdk_, loaded = OnBannerAdLoaded] {
    auto banner = self.lock();
    if (!banner || banner->destroyed_) return;
    banner->Fill(sdk.NextServed());
    if (loaded) sdk.Schedule(0, {}, loaded);
  });
}

void BannerView::Fill(int served) {
  RemoveView();
  view_ = engine::Ref<engine::GameObject>(
      BuildBanner(sdk_.overlay(), CreativeFor(served), size_, position_));
}

void BannerView::RemoveView() {
  if (view_) sdk_.scene().Destroy(*view_);
  view_ = {};
}

void BannerView::Destroy() {
  destroyed_ = true;
  RemoveView();
}

}  // namespace ads
