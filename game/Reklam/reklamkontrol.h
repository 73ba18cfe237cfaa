#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Reflect.h"

namespace ads {
class BannerView;
class InterstitialAd;
class RewardedAd;
struct AdError;
struct Reward;
}  // namespace ads

namespace engine {
class MainThreadQueue;
class Text;
}  // namespace engine

namespace game {

class GameManager;
enum class OdulEtiket;

// The advertising controller of a scene: starts the ads SDK, keeps one rewarded and one
// interstitial advertisement loaded, shows the banner at the top on request and grants the
// reward of a finished rewarded advertisement by scene and "HangiOdul". The SDK calls back on
// its own thread; every callback is handed to the main thread before it touches anything.
// The garage and the game level each carry one; the garage sets garageParaText.
class reklamkontrol final : public engine::Component {
  DK_COMPONENT(reklamkontrol, engine::Component)
 public:
  static constexpr float kYenidenYukle = 0.1f;  // seconds from a show request to the reload

  engine::Ref<GameManager> gameManager;         // none in the garage
  engine::Ref<engine::Text> garageParaText;     // the garage's money label; none in the game level
  std::shared_ptr<ads::RewardedAd> rewardedAd;  // loaded, or none
  std::shared_ptr<ads::InterstitialAd> interstitial;
  std::shared_ptr<ads::BannerView> bannerView;
  const std::string Rewardid = "dukkan-offline-rewarded";
  const std::string interstitialid = "dukkan-offline-interstitial";
  const std::string bannerid = "dukkan-offline-banner";

  void Awake() override;
  void LoadRewardedAd();
  void LoadInterstitialAd();
  void RequestBanner();
  void showBanner();
  void hideBanner();
  void ShowRewardedAd();
  void ShowAd();
  // ShowAd on every n-th call only: for a control the player passes often (the next day).
  void ShowAdEvery(int n);

  // For tools: what the slots and the banner hold now.
  bool rewardedReady() const;
  bool interstitialReady() const;
  bool bannerShown() const;
  int odulSayisi = 0;  // rewards granted

 private:
  // A shown rewarded advertisement whose reward has not come yet, with what it was shown for.
  struct BekleyenOdul {
    int gosterim;
    int hangiOdul;
    int ucretTam;
  };
  static constexpr std::size_t kBekleyenSinir = 8;

  void RewardedYuklendi(int yukleme, std::shared_ptr<ads::RewardedAd> ad,
                        std::optional<ads::AdError> error);
  void InterstitialYuklendi(int yukleme, std::shared_ptr<ads::InterstitialAd> ad,
                            std::optional<ads::AdError> error);
  void OdulKazanildi(int gosterim, ads::Reward reward);
  void OdulVer(const BekleyenOdul& odul);
  engine::Text* Etiket(OdulEtiket etiket) const;
  void BenzinDoldur();

  engine::MainThreadQueue* anaKuyruk_ = nullptr;
  int rewardedYukleme_ = 0;  // the latest load; an older one's result is dropped
  int interstitialYukleme_ = 0;
  int gosterimSayac_ = 0;
  int gecisSayac_ = 0;  // ShowAdEvery's calls
  std::vector<BekleyenOdul> bekleyen_;
};

}  // namespace game
