#pragma once

#include <functional>
#include <memory>
#include <string>

#include "packages/ads/AdState.h"
#include "packages/ads/AdTypes.h"
#include "packages/ads/AdViews.h"
#include "packages/ads/TestSettings.h"

namespace ads {

class AdPanel;
class MobileAds;

// What rewarded and interstitial advertisements share: a load's result that shows once. Its
// state belongs to the main thread; the game only holds it on the callback thread to hand it
// over. The panel on screen keeps it alive until it closes.
class FullScreenAd : public std::enable_shared_from_this<FullScreenAd> {
 public:
  virtual ~FullScreenAd() = default;
  FullScreenAd(const FullScreenAd&) = delete;
  FullScreenAd& operator=(const FullScreenAd&) = delete;

  AdState state() const { return state_; }
  bool CanShowAd() const { return state_ == AdState::Loaded; }
  // Releases it. One on screen stays there until it is closed, and still reports.
  void Destroy();
  const ResponseInfo& GetResponseInfo() const { return response_; }
  const std::string& unitId() const { return unitId_; }

  // Set before showing; runs on the callback thread once the advertisement has closed.
  std::function<void()> OnAdFullScreenContentClosed;

 protected:
  FullScreenAd(MobileAds& sdk, std::string unitId, AdOutcome outcome)
      : sdk_(sdk), unitId_(std::move(unitId)), outcome_(outcome) {}

  // Puts the panel up and returns it; nullptr when the advertisement cannot show.
  AdPanel* BeginShow(FullScreenKind kind, float seconds);
  // The advertisement has closed: its closed event on the callback thread, then `after`.
  void ReportClosed(std::function<void()> after);

  MobileAds& sdk_;
  AdOutcome outcome() const { return outcome_; }

 private:
  friend class MobileAds;
  void Loaded(int served);
  void Apply(AdEvent event);

  std::string unitId_;
  AdOutcome outcome_;
  AdState state_ = AdState::Loading;
  int served_ = 0;
  ResponseInfo response_;
};

}  // namespace ads
