#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "packages/ads/AdTypes.h"
#include "packages/ads/CallbackThread.h"
#include "packages/ads/TestSettings.h"

namespace engine {
class SettingsStore;
class Transform;
}  // namespace engine

namespace ads {

class BannerView;
class InterstitialAd;
class RewardedAd;

using RewardedLoadCallback =
    std::function<void(std::shared_ptr<RewardedAd>, std::optional<AdError>)>;
using InterstitialLoadCallback =
    std::function<void(std::shared_ptr<InterstitialAd>, std::optional<AdError>)>;

// The ads SDK of one scene, over an offline network: loads take a fixed number of frames, the
// advertisements are full-screen panels of our own on an overlay canvas, and what a load or a
// showing does is chosen by the settings in TestSettings.h. Every callback the game passes in
// arrives on the SDK's callback thread, never the main one, as with a real SDK: a game must hand
// it over to the main thread before it touches the scene or the settings. The SDK's own views
// change on the main thread, in the scene systems' update step.
class MobileAds : public engine::SceneSystem {
 public:
  static constexpr int kInitializeFrames = 1;
  static constexpr int kLoadFrames = 30;             // half a second at 60 frames a second
  static constexpr int kOverlaySortingOrder = 1000;  // above every canvas of the game

  explicit MobileAds(engine::Scene& scene) : scene_(scene) {}
  static MobileAds& Of(engine::Scene& scene) { return scene.System<MobileAds>(); }

  void Initialize(std::function<void()> onComplete);
  void LoadRewardedAd(const std::string& unitId, const AdRequest& request,
                      RewardedLoadCallback onLoaded);
  void LoadInterstitialAd(const std::string& unitId, const AdRequest& request,
                          InterstitialLoadCallback onLoaded);
  // Not loaded yet: nothing shows until LoadAd fills it.
  std::shared_ptr<BannerView> CreateBannerView(const std::string& unitId, AdSize size,
                                               AdPosition position);

  std::thread::id callbackThreadId() const { return thread_.id(); }
  int frame() const { return frame_; }

  // For the SDK's own classes. `onMain` runs on the main thread `frames` updates from now
  // (0: this frame's, when called before it), then `callback` on the callback thread; either
  // may be empty. Same-frame work keeps the order it was scheduled in.
  void Schedule(int frames, std::function<void()> onMain, std::function<void()> callback = {});
  engine::Scene& scene() const { return scene_; }
  engine::SettingsStore* settings() const;
  AdOutcome OutcomeFor(std::string_view key) const;
  // What a load that `outcome` fails reports.
  static AdError LoadError(AdOutcome outcome);
  static bool Fails(AdOutcome outcome) {
    return outcome == AdOutcome::NoFill || outcome == AdOutcome::LoadError;
  }
  // The next filled advertisement's serial number: it picks the creative and the response id.
  int NextServed() { return served_++; }
  // The canvas the SDK's views are drawn on, made on first use.
  engine::Transform& overlay();

  void OnUpdate() override;

 private:
  struct Pending {
    int due;
    std::uint64_t order;
    std::function<void()> onMain;
    std::function<void()> callback;
  };
  template <class Ad, class Callback>
  void Load(std::string_view testKey, const std::string& unitId, Callback onLoaded);

  engine::Scene& scene_;
  int frame_ = 0;
  std::uint64_t nextOrder_ = 0;
  int served_ = 0;
  std::vector<Pending> pending_;
  engine::Ref<engine::GameObject> overlay_;
  CallbackThread thread_;
};

}  // namespace ads
