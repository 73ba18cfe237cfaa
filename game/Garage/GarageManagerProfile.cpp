// The profile (character, company name, quality, level), the tutorial pages, the stores and
// the way into the game level behind the loading bar.

#include <algorithm>
#include <cmath>

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Services.h"
#include "engine/log/Log.h"
#include "engine/render/QualitySettings.h"
#include "engine/storage/SettingsStore.h"
#include "engine/text/Rounding.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Garage/GarageManager.h"
#include "game/Garage/GarageRules.h"
#include "game/Garage/Purchase.h"
#include "game/Progress/Keys.h"

namespace game {

// Writes the player's choices to the settings store and brings the labels, bars and panels into
// line with them. The tutorial and store pagers work alike: the next and previous steps pass a new
// index to the page opener, which checks it and sets the buttons. A store purchase ends in
// LevelAyarla, which saves the new progress and has LevelYazdir draw it. The scene number travels
// through the settings: SahneGeciktirGonder stores it, and SahneGonder reads it after the delay
// and starts SahneYukle.
DK_REFLECT_PART(GarageManager, Profile) {
  DK_OP(KarakterSec);
  DK_OP(CompanyNameYaz);
  DK_OP(SetQuality);
  DK_OP(HangiSetButton);
  DK_OP(LevelYazdir);
  DK_OP(LevelAyarla);
  DK_OP(TutoimgAc);
  DK_OP(TutoSonraki);
  DK_OP(TutoOnceki);
  DK_OP(StoreimgAc);
  DK_OP(StoSonraki);
  DK_OP(StoOnceki);
  DK_OP(StoreSatinAl);
  DK_OP(SahneGeciktirGonder);
  DK_OP(SahneGonder);
  DK_OP(SiyahFadeBasla);
  DK_FIELD(HangiTuto);
  DK_FIELD(HangiStore);
  DK_FIELD(levelIndex);
  DK_FIELD(Karakterler);
}

void GarageManager::KarakterSec(int i) {
  if (settings().GetInt(keys::Karakter) != i) settings().SetInt(keys::Karakter, i);
  KarakterDiziAc(i, Karakterler);
}

void GarageManager::KarakterDiziAc(int i, const ObjectList& list) {
  const auto at = [&list](int n) {
    return n >= 0 && n < static_cast<int>(list.size()) ? list[static_cast<std::size_t>(n)]
                                                       : ObjectRef();
  };
  Show(at(i), true);
  // Works for a list of two: 1 hides object 0, while 0 or another number hides object 1.
  Show(at(i == 1 ? 0 : 1), false);
}

void GarageManager::CompanyNameYaz(std::string CompText) {
  if (CompText != settings().GetString(keys::CompanyName)) {
    settings().SetString(keys::CompanyName, CompText);
  }
  SetLabel(LogoText, CompText);
}

// SetQuality picks the label to colour by this number, not by the quality level, so it has to be
// stored before SetQuality runs.
void GarageManager::HangiSetButton(int KaliteMode) {
  settings().SetInt(keys::HamgiKalite, KaliteMode);
}

void GarageManager::SetQuality(int kalite) {
  if (services().quality) services().quality->SetQualityLevel(kalite);
  settings().SetInt(keys::qualityIndexPref, kalite);
  for (const LabelRef& label : KaliteText) {
    if (label) label->color = engine::Color::white;
  }
  const int chosen = settings().GetInt(keys::HamgiKalite);
  if (chosen >= 0 && chosen < static_cast<int>(KaliteText.size()) && KaliteText[chosen]) {
    KaliteText[static_cast<std::size_t>(chosen)]->color = SecimRenk;
  }
}

void GarageManager::LevelYazdir(float Kayitlilevel) {
  if (Lvlimg) Lvlimg->SetFillAmount(std::min(Kayitlilevel, 1.0f));
  // The index is not limited, though the bar and the name are: 0.5 gives floor(6 × 0.5) = 3, which
  // reads "4.Lvl".
  levelIndex = garage::LevelIndex(Kayitlilevel);
  SetLabel(LvlText, garage::LevelName(Kayitlilevel));
}

void GarageManager::LevelAyarla(float level) {
  // Counts on from the bar's fill, not from the saved value, so LevelYazdir has to have drawn the
  // progress first, as Start does. A fill of 0.95 and a gain of 0.08 stop at 1.0.
  const float fill = Lvlimg ? Lvlimg->fillAmount() : 0.0f;
  const float progress = garage::AddLevel(fill, level);
  settings().SetFloat(keys::LevelKayit, progress);
  engine::Log::Info("Level progress " + std::to_string(progress));
  LevelYazdir(settings().GetFloat(keys::LevelKayit));
}

void GarageManager::TutoimgAc(int i) {
  if (i < 0 || i >= kTutorialPages) return;
  HangiTuto = i;
  // Pages count from 0 but read from 1, so page 0 shows 1/21. The total is fixed text, to be kept
  // in step with kTutorialPages.
  SetLabel(TutoimgSayText, std::to_string(i + 1) + "/21");
  if (Tutoimg && i < static_cast<int>(TutoSprites.size())) {
    Tutoimg->sprite = TutoSprites[static_cast<std::size_t>(i)];
  }
  Show(TutoOncekibtn, i != 0);
  Show(TutoSonrakibtn, i != kTutorialPages - 1);
}

void GarageManager::TutoSonraki() {
  // The size is cast before 1 is taken off, so an empty list gives -1 and no step; unsigned, it
  // would wrap to a huge number.
  if (HangiTuto < static_cast<int>(TutoSprites.size()) - 1) TutoimgAc(HangiTuto + 1);
}

void GarageManager::TutoOnceki() {
  if (HangiTuto > 0) TutoimgAc(HangiTuto - 1);
}

void GarageManager::StoreimgAc(int i) {
  if (i == -1) i = settings().GetInt(keys::SeciliMagaza);
  if (i < 0 || i >= garage::kStoreCount) return;  // a damaged choice shows nothing new
  HangiStore = i;
  SetLabel(StoreNameText, MarketName[static_cast<std::size_t>(i)]);
  if (Storeimg && i < static_cast<int>(StoreSprites.size())) {
    Storeimg->sprite = StoreSprites[static_cast<std::size_t>(i)];
  }
  Show(StoreOnceBtn, i != 0);
  Show(StoreSonraBtn, i != garage::kStoreCount - 1);
  // Opening an owned store also chooses it. A locked one shows its price, 2 × 25000 = 50000 for
  // store 2, and leaves the saved choice alone.
  if (settings().GetInt(keys::Family(keys::MagazaKilit, i)) != 0) {
    Show(BuyStoreBtn, false);
    Show(StoreSeciliBtn, true);
    settings().SetInt(keys::SeciliMagaza, i);
  } else {
    Show(BuyStoreBtn, true);
    Show(StoreSeciliBtn, false);
    SetLabel(StoreFiyatText, N0(garage::StorePrice(i)));
  }
}

void GarageManager::StoSonraki() {
  if (HangiStore < static_cast<int>(StoreSprites.size()) - 1) StoreimgAc(HangiStore + 1);
}

void GarageManager::StoOnceki() {
  if (HangiStore > 0) StoreimgAc(HangiStore - 1);
}

void GarageManager::StoreSatinAl() {
  SesCal(0);
  const std::string owned = keys::Family(keys::MagazaKilit, HangiStore);
  // A refused purchase leaves the choice, the buttons and the level as they were; store 3 costs
  // 75000 and adds 0.3.
  if (!BuyWithMoney(settings(), garage::StorePrice(HangiStore), owned)) {
    ParaYetersiz();
    return;
  }
  settings().SetInt(keys::SeciliMagaza, HangiStore);
  Show(BuyStoreBtn, false);
  Show(StoreSeciliBtn, true);
  ParaYazdir();
  LevelAyarla(garage::StoreLevelGain(HangiStore));
}

void GarageManager::SahneGeciktirGonder(int i) {
  // The delayed call below is given no argument, so the number waits in the settings; a second
  // call before the delay ends replaces it.
  settings().SetInt(keys::GidilicekSahne, i);
  Invoke("SahneGonder", kSceneDelay);
}

void GarageManager::SahneGonder() {
  const int scene = settings().GetInt(keys::GidilicekSahne);
  if (!services().app->scenes().Find(scene)) {
    // A load that could never finish would leave the player behind the loading panel.
    engine::Log::Error("No scene " + std::to_string(scene) + " to go to; staying in the garage");
    return;
  }
  Show(LoadPanel, true);
  StartRoutine(SahneYukle());
}

engine::Routine GarageManager::SahneYukle() {
  // The shared pointer keeps the load's state alive while the routine is suspended between frames.
  const std::shared_ptr<const engine::SceneLoad> load =
      services().app->LoadSceneAsync(settings().GetInt(keys::GidilicekSahne));
  // The bar shows how far the load has come, set before each frame is drawn; the garage's last
  // frame draws it full.
  while (true) {
    const float progress = load->progress();
    if (LoadBar) LoadBar->SetFillAmount(progress);
    // Halves go to the even number: a progress of 0.125 gives 12.5, which rounds to 12.
    SetLabel(LoadText, "%" + std::to_string(engine::RoundHalfToEven(progress * 100.0)));
    if (load->isDone()) break;
    co_await engine::NextFrame{};
  }
}

void GarageManager::SiyahFadeBasla() {
  StartRoutine(SiyahEkranFade());
}

engine::Routine GarageManager::SiyahEkranFade() {
  Show(SiyahEkran, true);
  co_await engine::WaitForSeconds{kFadeSeconds};
  Show(SiyahEkran, false);
}

}  // namespace game
