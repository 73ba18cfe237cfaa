/*
 * Drives the ads SDK through a rewarded slot, an interstitial slot and a banner. Awake starts the
 * SDK and begins a load for both slots; a load empties its slot, takes a new number, and its
 * result is stored only if that number is still the latest. A show request uses what the slot
 * holds and schedules the next load, whether or not anything was shown. For a rewarded ad the
 * offer is noted under a showing number; the reported reward finds that entry, removes it and pays
 * out the plan from OdulPlaniBul.
 */
#include "game/Reklam/reklamkontrol.h"

#include <algorithm>
#include <sstream>

#include "engine/app/Application.h"
#include "engine/core/Scene.h"
#include "engine/log/Log.h"
#include "engine/storage/SettingsStore.h"
#include "engine/text/Culture.h"
#include "engine/text/NumberFormat.h"
#include "engine/ui/Text.h"
#include "game/GameLevel/GameManager.h"
#include "game/Progress/Keys.h"
#include "game/Reklam/AnaIsParcacigi.h"
#include "game/Reklam/OdulKurallari.h"
#include "packages/ads/BannerView.h"
#include "packages/ads/InterstitialAd.h"
#include "packages/ads/MobileAds.h"
#include "packages/ads/RewardedAd.h"

namespace game {

namespace {

constexpr const char* kOrnekAnahtarKelime = "dukkan-sample-keyword";
// The fuel is the fuel code's: its refill is reached by name, as the panels' controls do.
constexpr std::string_view kBenzinEkle = "BenzinEkle";

// What a slot's loads write to the log.
struct SlotMetni {
  const char* yukleniyor;
  const char* yuklenemedi;
  const char* yuklendi;
};
constexpr SlotMetni kRewardedMetni{
    "Loading the rewarded ad.",
    "Rewarded ad failed to load an ad with error : ", "Rewarded ad loaded with response : "};
constexpr SlotMetni kInterstitialMetni{"Loading the interstitial ad.",
                                       "interstitial ad failed to load an ad with error : ",
                                       "Interstitial ad loaded with response : "};

// Leaves the slot null after destroying its ad, so the ready checks read false until a load
// succeeds.
template <class Ad>
void Bosalt(std::shared_ptr<Ad>& slot) {
  if (!slot) return;
  slot->Destroy();
  slot = nullptr;
}

// A load's result into its slot; `enSon` false: a newer load is under way, and this one is let go.
template <class Ad>
void Doldur(std::shared_ptr<Ad>& slot, bool enSon, const SlotMetni& metin, std::shared_ptr<Ad> ad,
            const std::optional<ads::AdError>& error) {
  if (!enSon) {
    if (ad) ad->Destroy();
    return;
  }
  // A missing ad without an error counts as a failure too. The slot stays empty and nothing
  // retries here; another load comes with the next show request or a direct call.
  if (error || !ad) {
    engine::Log::Error(metin.yuklenemedi + (error ? error->ToString() : std::string()));
    return;
  }
  engine::Log::Info(metin.yuklendi + ad->GetResponseInfo().ToString());
  slot = std::move(ad);
}

// Stream formatting drops trailing zeros: 10.0 gives "10", where std::to_string would give
// "10.000000".
std::string Miktar(double amount) {
  std::ostringstream text;
  text << amount;
  return text.str();
}

}  // namespace

DK_REFLECT(reklamkontrol) {
  DK_OP(LoadRewardedAd);
  DK_OP(LoadInterstitialAd);
  DK_OP(RequestBanner);
  DK_OP(showBanner);
  DK_OP(hideBanner);
  DK_OP(ShowRewardedAd);
  DK_OP(ShowAd);
  DK_OP(ShowAdEvery);
  DK_FIELD(rewardedReady);
  DK_FIELD(interstitialReady);
  DK_FIELD(bannerShown);
  DK_FIELD(gameManager);
  DK_FIELD(garageParaText);
  DK_FIELD(odulSayisi);
}

void reklamkontrol::Awake() {
  gameManager = engine::Ref<GameManager>(scene().FindObjectOfType<GameManager>(true));
  // Must be set before the two loads below, which request nothing without a queue.
  if (services().app) anaKuyruk_ = &services().app->mainThreadQueue();
  ads::MobileAds& sdk = ads::MobileAds::Of(scene());
  sdk.Initialize([] {});
  // No ad is requested for this view; that happens in RequestBanner.
  bannerView = sdk.CreateBannerView(bannerid, ads::AdSize::Banner(), ads::AdPosition::Top);
  LoadRewardedAd();
  LoadInterstitialAd();
}

void reklamkontrol::LoadRewardedAd() {
  Bosalt(rewardedAd);
  if (!anaKuyruk_) return;
  engine::Log::Info(kRewardedMetni.yukleniyor);
  // The number travels with the request. If load 1 is still out when load 2 starts, the counter is
  // 2, so the result of load 1 is destroyed instead of replacing the newer ad.
  const int yukleme = ++rewardedYukleme_;
  // The SDK's callback knows nothing of the load number, so the lambda below puts it in front of
  // the arguments. It runs on the SDK's thread and therefore uses its captures only, not the
  // members.
  auto yuklendi = AnaIsParcacigina(*anaKuyruk_, *this, &reklamkontrol::RewardedYuklendi);
  ads::MobileAds::Of(scene()).LoadRewardedAd(Rewardid, ads::AdRequest{},
                                             [yukleme, yuklendi](auto ad, auto error) {
                                               yuklendi(yukleme, std::move(ad), std::move(error));
                                             });
}

void reklamkontrol::RewardedYuklendi(int yukleme, std::shared_ptr<ads::RewardedAd> ad,
                                     std::optional<ads::AdError> error) {
  Doldur(rewardedAd, yukleme == rewardedYukleme_, kRewardedMetni, std::move(ad), error);
}

void reklamkontrol::LoadInterstitialAd() {
  Bosalt(interstitial);
  if (!anaKuyruk_) return;
  engine::Log::Info(kInterstitialMetni.yukleniyor);
  // Counted apart from the rewarded loads, so a load of one slot does not outdate the other's.
  const int yukleme = ++interstitialYukleme_;
  auto yuklendi = AnaIsParcacigina(*anaKuyruk_, *this, &reklamkontrol::InterstitialYuklendi);
  ads::AdRequest request;
  request.AddKeyword(kOrnekAnahtarKelime);
  ads::MobileAds::Of(scene()).LoadInterstitialAd(
      interstitialid, request, [yukleme, yuklendi](auto ad, auto error) {
        yuklendi(yukleme, std::move(ad), std::move(error));
      });
}

void reklamkontrol::InterstitialYuklendi(int yukleme, std::shared_ptr<ads::InterstitialAd> ad,
                                         std::optional<ads::AdError> error) {
  Doldur(interstitial, yukleme == interstitialYukleme_, kInterstitialMetni, std::move(ad), error);
}

void reklamkontrol::RequestBanner() {
  bannerView = ads::MobileAds::Of(scene()).CreateBannerView(bannerid, ads::AdSize::Banner(),
                                                            ads::AdPosition::Top);
  ads::AdRequest request;
  request.AddKeyword(kOrnekAnahtarKelime);
  bannerView->LoadAd(request);
}

void reklamkontrol::showBanner() {
  // The old view is destroyed first because RequestBanner overwrites the pointer with a new one.
  hideBanner();
  RequestBanner();
}

void reklamkontrol::hideBanner() {
  if (bannerView) bannerView->Destroy();
}

void reklamkontrol::ShowRewardedAd() {
  if (rewardedAd && rewardedAd->CanShowAd()) {
    const int gosterim = ++gosterimSayac_;
    const engine::SettingsStore& settings = *services().settings;
    // The reward is the one offered when the player chose to watch, whatever the level writes
    // to "HangiOdul" while the advertisement runs.
    bekleyen_.push_back(
        {gosterim, settings.GetInt(keys::HangiOdul), settings.GetInt(keys::UcretTam)});
    // An ad closed early may never report a reward, so its entry would stay for good. The ninth
    // entry pushes out the oldest, and a reward reported for that one later is no longer granted.
    if (bekleyen_.size() > kBekleyenSinir) bekleyen_.erase(bekleyen_.begin());
    // The queue is there whenever a load has filled the slot, since LoadRewardedAd returns before
    // its request without one.
    auto kazanildi = AnaIsParcacigina(*anaKuyruk_, *this, &reklamkontrol::OdulKazanildi);
    rewardedAd->Show([gosterim, kazanildi](ads::Reward reward) { kazanildi(gosterim, reward); });
  }
  // Runs even when nothing was shown, which gives a failed load another try. The reload destroys
  // the ad just shown, but its entry in bekleyen_ remains, so its reward can still arrive. The
  // method is named as text here, so renaming it means changing this string too.
  Invoke("LoadRewardedAd", kYenidenYukle);
}

void reklamkontrol::ShowAd() {
  if (interstitial && interstitial->CanShowAd()) {
    engine::Log::Info("Showing interstitial ad.");
    interstitial->Show();
  } else {
    engine::Log::Error("Interstitial ad is not ready yet.");
  }
  // Scheduled after a refused show as well, so an empty slot is filled again for a later request.
  Invoke("LoadInterstitialAd", kYenidenYukle);
}

void reklamkontrol::ShowAdEvery(int n) {
  // Testing n first avoids a modulo by zero and leaves the counter alone when n is 0 or less. With
  // n = 3, calls 3, 6 and 9 reach ShowAd. The one counter serves every caller, whatever n it
  // passes.
  if (n > 0 && ++gecisSayac_ % n == 0) ShowAd();
}

void reklamkontrol::OdulKazanildi(int gosterim, ads::Reward reward) {
  // One reward per showing: a second report of the same one, or one that comes after the
  // advertisement was released, finds its entry gone or still there, never twice.
  auto found = std::find_if(bekleyen_.begin(), bekleyen_.end(),
                            [gosterim](const BekleyenOdul& o) { return o.gosterim == gosterim; });
  if (found == bekleyen_.end()) {
    engine::Log::Warning("Rewarded ad reported its reward again; it was granted once.");
    return;
  }
  // Copied because the erase invalidates the iterator. The entry is gone before the grant starts,
  // so a repeated report cannot find it.
  const BekleyenOdul odul = *found;
  bekleyen_.erase(found);
  OdulVer(odul);
  engine::Log::Info("Rewarded ad rewarded the user. Type: " + reward.type +
                    ", amount: " + Miktar(reward.amount) + ".");
}

void reklamkontrol::OdulVer(const BekleyenOdul& odul) {
  // The scene index is read at the time of the grant, while the offer and the bonus are those
  // noted when the ad was shown.
  const OdulPlani plan = OdulPlaniBul(scene().buildIndex(), odul.hangiOdul, odul.ucretTam);
  ++odulSayisi;
  if (plan.benzinDoldur) BenzinDoldur();
  engine::SettingsStore& settings = *services().settings;
  if (plan.para != 0) settings.SetInt(keys::Para, settings.GetInt(keys::Para) + plan.para);
  // Labels are optional: Etiket gives null for Yok or an absent object, and the reward counts all
  // the same.
  if (engine::Text* taken = Etiket(plan.alindiEtiketi)) taken->SetText(kAlindi);
  if (engine::Text* money = Etiket(plan.paraEtiketi)) {
    const engine::Culture* culture = services().culture;
    // Read back after the addition, so the label shows the new total: 1000 and a reward of 4000
    // give 5000.
    money->SetText(engine::FormatN0(settings.GetInt(keys::Para),
                                    culture ? *culture : engine::Culture::Invariant()));
  }
}

engine::Text* reklamkontrol::Etiket(OdulEtiket etiket) const {
  // Answered before the GameManager is looked at, because the garage has none and would otherwise
  // get null.
  if (etiket == OdulEtiket::GarageParaText) return garageParaText.get();
  GameManager* gm = gameManager.get();
  if (!gm) return nullptr;
  switch (etiket) {
    case OdulEtiket::TParatext:
      return gm->TParatext.get();
    case OdulEtiket::TotalParaText:
      return gm->TotalParaText.get();
    case OdulEtiket::KargoTotalParaText:
      return gm->KargoTotalParaText.get();
    case OdulEtiket::ReklamliOdulText:
      return gm->ReklamliOdulText.get();
    case OdulEtiket::KargoReklamText:
      return gm->KargoReklamText.get();
    default:
      return nullptr;
  }
}

void reklamkontrol::BenzinDoldur() {
  GameManager* gm = gameManager.get();
  // The call below passes no arguments, so an operation that takes parameters is treated like a
  // missing one: a warning and no refill.
  const engine::Operation* refill = gm ? gm->type().FindOperation(kBenzinEkle) : nullptr;
  if (!refill || !refill->parameters.empty()) {
    engine::Log::Warning(
        "A fuel reward, but this level has no GameManager.BenzinEkle to fill the tank");
    return;
  }
  refill->Call(*gm, {});
}

bool reklamkontrol::rewardedReady() const {
  // A loaded ad can stop being showable while it waits, so a filled slot alone is not enough.
  return rewardedAd && rewardedAd->CanShowAd();
}

bool reklamkontrol::interstitialReady() const {
  return interstitial && interstitial->CanShowAd();
}

bool reklamkontrol::bannerShown() const {
  // Awake creates the view without loading it, so its existence does not mean that a banner is on
  // screen.
  return bannerView && bannerView->shown();
}

}  // namespace game
