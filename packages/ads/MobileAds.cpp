/*
 * Simulates an ad network with a queue counted in frames. Loads choose their outcome at once and
 * queue the result; OnUpdate takes the entries that are due, runs their main-thread steps in
 * order, then hands their callbacks to the callback thread and waits for them. Because the main
 * thread waits there, a callback that schedules more work does not meet it in pending_.
 */
#include "packages/ads/MobileAds.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "packages/ads/BannerView.h"
#include "packages/ads/InterstitialAd.h"
#include "packages/ads/RewardedAd.h"

namespace ads {

AdError MobileAds::LoadError(AdOutcome outcome) {
  if (outcome == AdOutcome::NoFill) return {3, "No fill."};
  return {2, "Network error: the ad server could not be reached."};
}

void MobileAds::Initialize(std::function<void()> onComplete) {
  Schedule(kInitializeFrames, {}, std::move(onComplete));
}

template <class Ad, class Callback>
void MobileAds::Load(std::string_view testKey, const std::string& unitId, Callback onLoaded) {
  const AdOutcome outcome = OutcomeFor(testKey);
  if (Fails(outcome)) {
    Schedule(kLoadFrames, {}, [onLoaded = std::move(onLoaded), error = LoadError(outcome)] {
      if (onLoaded) onLoaded(nullptr, error);
    });
    return;
  }
  // Plain new, because the constructor is open to this friend class but not to make_shared.
  auto ad = std::shared_ptr<Ad>(new Ad(*this, unitId, outcome));
  // The serving number is drawn at delivery, so it follows the order in which loads finish. The
  // main-thread step comes first, so the callback receives an advertisement already in the Loaded
  // state.
  Schedule(
      kLoadFrames, [this, ad] { ad->Loaded(NextServed()); },
      [ad, onLoaded = std::move(onLoaded)] {
        if (onLoaded) onLoaded(ad, std::nullopt);
      });
}

void MobileAds::LoadRewardedAd(const std::string& unitId, const AdRequest&,
                               RewardedLoadCallback onLoaded) {
  Load<RewardedAd>(test_keys::Rewarded, unitId, std::move(onLoaded));
}

void MobileAds::LoadInterstitialAd(const std::string& unitId, const AdRequest&,
                                   InterstitialLoadCallback onLoaded) {
  Load<InterstitialAd>(test_keys::Interstitial, unitId, std::move(onLoaded));
}

std::shared_ptr<BannerView> MobileAds::CreateBannerView(const std::string& unitId, AdSize size,
                                                        AdPosition position) {
  return std::shared_ptr<BannerView>(new BannerView(*this, unitId, size, position));
}

void MobileAds::Schedule(int frames, std::function<void()> onMain, std::function<void()> callback) {
  // Negative delays count as zero. With frame_ at 5, a delay of 0 is due at 5 and runs in the next
  // OnUpdate, a delay of 2 in the third from now.
  pending_.push_back(
      {frame_ + std::max(frames, 0), nextOrder_++, std::move(onMain), std::move(callback)});
}

engine::SettingsStore* MobileAds::settings() const {
  return scene_.services().settings;
}

AdOutcome MobileAds::OutcomeFor(std::string_view key) const {
  return ads::OutcomeFor(settings(), key);
}

engine::Transform& MobileAds::overlay() {
  if (!overlay_) {
    engine::GameObject& canvas = scene_.CreateObject("AdCanvas");
    canvas.AddComponent<engine::Canvas>().sortingOrder = kOverlaySortingOrder;
    overlay_ = engine::Ref<engine::GameObject>(canvas);
  }
  return overlay_->transform();
}

void MobileAds::OnUpdate() {
  std::vector<Pending> due;
  auto split = std::stable_partition(pending_.begin(), pending_.end(),
                                     [this](const Pending& p) { return p.due > frame_; });
  due.assign(std::make_move_iterator(split), std::make_move_iterator(pending_.end()));
  pending_.erase(split, pending_.end());
  // The frame advances and the due entries leave pending_ before any of them runs, so a step that
  // schedules with delay 0 lands in the next update and cannot disturb this loop.
  ++frame_;
  if (due.empty()) return;
  std::sort(due.begin(), due.end(),
            [](const Pending& a, const Pending& b) { return a.order < b.order; });
  std::vector<std::function<void()>> callbacks;
  for (Pending& p : due) {
    if (p.onMain) p.onMain();
    if (p.callback) callbacks.push_back(std::move(p.callback));
  }
  thread_.Run(std::move(callbacks));
}

}  // namespace ads
