#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "packages/ads/AdTypes.h"

namespace engine {
class GameObject;
}

namespace ads {

class MobileAds;

// A banner strip on the overlay. Nothing shows until a load fills it; a second load replaces
// what it shows.
class BannerView : public std::enable_shared_from_this<BannerView> {
 public:
  BannerView(const BannerView&) = delete;
  BannerView& operator=(const BannerView&) = delete;

  void LoadAd(const AdRequest& request);
  // Takes it off the screen for good; a load under way comes to nothing.
  void Destroy();
  bool shown() const { return static_cast<bool>(view_); }
  bool destroyed() const { return destroyed_; }
  const std::string& unitId() const { return unitId_; }

  // Set before loading; run on the callback thread.
  std::function<void()> OnBannerAdLoaded;
  std::function<void(AdError)> OnBannerAdLoadFailed;

 private:
  friend class MobileAds;
  BannerView(MobileAds& sdk, std::string unitId, AdSize size, AdPosition position)
      : sdk_(sdk), unitId_(std::move(unitId)), size_(size), position_(position) {}
  void Fill(int served);
  void RemoveView();

  MobileAds& sdk_;
  std::string unitId_;
  AdSize size_;
  AdPosition position_;
  engine::Ref<engine::GameObject> view_;
  bool destroyed_ = false;
};

}  // namespace ads
