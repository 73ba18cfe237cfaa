// The garage's start-up, the showroom of the four vehicles, their locks and purchase, and the
// saved finish.

#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Services.h"
#include "engine/log/Log.h"
#include "engine/render/Material.h"
#include "engine/storage/SettingsStore.h"
#include "engine/text/NumberFormat.h"
#include "engine/time/Clock.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/Garage/GarageManager.h"
#include "game/Garage/GarageRules.h"
#include "game/Garage/Purchase.h"
#include "game/Garage/SavedFinish.h"
#include "game/Progress/FirstRun.h"
#include "game/Progress/Keys.h"
#include "game/Reklam/reklamkontrol.h"

namespace game {

namespace {

// Brings the garage up from the settings store and steps through the vehicles by the number saved
// under SeciliArac. Browsing writes that number even for a vehicle not yet bought, while AldinEris
// notes the owned one in SonSeciliArac for the next start to fall back to. After a step, AracAcici
// shows the vehicle and AracFiyatYazici locks or opens it. BoyaKayit saves the finish in two sets,
// the current and the paid, and KalanOnizlemeyiGeriAl copies the paid one back if a preview was
// left pending.
std::string OwnedKey(int vehicle) {
  return keys::Family(keys::Arac, vehicle);
}

}  // namespace

DK_REFLECT(GarageManager) {
  GarageManager::ReflectShowroom(type);
  GarageManager::ReflectCustomize(type);
  GarageManager::ReflectProfile(type);
}

DK_REFLECT_PART(GarageManager, Showroom) {
  DK_OP(OncekiBtn);
  DK_OP(SonrakiBtn);
  DK_OP(OncekiVeSonrakiKapatici);
  DK_OP(HangiBuyMode);
  DK_OP(SatinAl);
  DK_OP(SesCal);
  DK_OP(SeciliAraciAc);
  DK_OP(AracAcici);
  DK_OP(Aracinfo);
  DK_OP(AracFiyatYazici);
  DK_OP(AldinEris);
  DK_OP(Erisme);
  DK_OP(AracKilit);
  DK_OP(Ilkkit);
  DK_OP(BoyaKayit);
  DK_OP(ReklamIzle);
  DK_FIELD(Araclar);
  DK_FIELD(BuyMode);
  DK_FIELD(HangiKaplama);
  DK_FIELD(levels);
  DK_FIELD(CName);
  DK_FIELD(MarketName);
}

GarageManager::GarageManager()
    : levels(garage::kLevelNames.begin(), garage::kLevelNames.end()),
      MarketName(garage::kStoreNames.begin(), garage::kStoreNames.end()) {
  // Filled in the order of kVehicles, so a vehicle's number is also its index here.
  for (const garage::VehicleOffer& offer : garage::kVehicles) CName.emplace_back(offer.name);
}

engine::SettingsStore& GarageManager::settings() const {
  return *services().settings;
}

int GarageManager::SeciliArac() const {
  return settings().GetInt(keys::SeciliArac);
}

// Looked up on each call because the selection changes; null for a number outside the list or an
// empty entry, which callers have to check.
engine::Material* GarageManager::Boya() const {
  const int v = SeciliArac();
  if (v < 0 || v >= static_cast<int>(Boyanacaklar.size())) return nullptr;
  return Boyanacaklar[static_cast<std::size_t>(v)].get();
}

void GarageManager::Show(const ObjectRef& object, bool shown) {
  if (object) object->SetActive(shown);
}

void GarageManager::SetLabel(const LabelRef& label, std::string_view text) {
  if (label) label->SetText(text);
}

std::string GarageManager::N0(long long amount) const {
  return engine::FormatN0(amount, *services().culture);
}

void GarageManager::Start() {
  time().SetTimeScale(1.0f);
  IlkSupCamber();
  // Has to come before SeciliAraciAc, which paints the body from the saved colours.
  KalanOnizlemeyiGeriAl();
  SeciliAraciAc();
  // What the vehicle shows now is what was paid for: the undoing below goes back to it.
  if (engine::Material* body = Boya()) {
    SonBoya = body->color();
    SonKaplama = body->mainTexture();
  }
  // Follows SeciliAraciAc, which may have changed the selected vehicle.
  Kamberci();
  BoyaKayit();
  Ilkkit();
  AracFiyatYazici();
  // Clears the marks of a preview left from the last run; while one is 1, BoyaKayit would go on
  // skipping the paid finish.
  GeriButtonSepetKontrol();
  KarakterSec(settings().GetInt(keys::Karakter));
  CompanyNameYaz(settings().GetString(keys::CompanyName));
  ParaYazdir();
  SetQuality(settings().GetInt(keys::qualityIndexPref));
  LevelYazdir(settings().GetFloat(keys::LevelKayit));
  StoreimgAc(-1);
  OncekiVeSonrakiKapatici();
  // Comes last because SeciliAraciAc stops the running routines: a fade begun before it would not
  // reach the step that hides SiyahEkran.
  SiyahFadeBasla();
}

void GarageManager::Ilkkit() {
  WriteGarageFirstRunValues(settings());
}

void GarageManager::ParaYazdir() {
  SetLabel(ParaText, N0(settings().GetInt(keys::Para)));
}

void GarageManager::ParaYetersiz() {
  Show(ReklamPanel, true);
}

void GarageManager::ReklamIzle() {
  if (reklamkontrol) reklamkontrol->ShowRewardedAd();
}

void GarageManager::SesCal(int i) {
  if (!Seskaynagi || i < 0 || i >= static_cast<int>(GarageSesler.size())) return;
  Seskaynagi->PlayOneShot(GarageSesler[static_cast<std::size_t>(i)]);
}

void GarageManager::SeciliAraciAc() {
  for (const ObjectRef& car : Araclar) Show(car, false);
  const int s = SeciliArac();
  int shown = -1;
  if (s == 0) {
    settings().SetInt(keys::SeciliArac, 0);
    shown = 0;
  } else if (garage::IsBuyableVehicle(s)) {
    if (settings().GetInt(OwnedKey(s)) != 0) {
      shown = s;
    } else {
      // A vehicle browsed but not bought gives way to the last one noted as owned: with 2 selected
      // and unowned and SonSeciliArac at 1, vehicle 1 is shown and selected.
      shown = settings().GetInt(keys::SonSeciliArac);
      settings().SetInt(keys::SeciliArac, shown);
    }
  }
  if (shown >= 0 && shown < static_cast<int>(Araclar.size())) {
    Show(Araclar[static_cast<std::size_t>(shown)], true);
  }
  // Painting comes before BoyaKayit, which reads the body and would otherwise save the material's
  // own colour over the saved one.
  if (settings().GetInt(keys::ilkkit) == 1) PaintSaved();
  BoyaKayit();
  StopAllRoutines();
  Aracinfo();
  AldinEris();
}

void GarageManager::PaintSaved() {
  if (engine::Material* body = Boya()) ApplySavedFinish(settings(), *body, Kaplamalar);
}

// Shows the selection without asking whether it is owned, so the buttons can step through locked
// vehicles; AracFiyatYazici then settles lock and price.
void GarageManager::AracAcici() {
  for (const ObjectRef& car : Araclar) Show(car, false);
  const int v = SeciliArac();
  if (v >= 0 && v < static_cast<int>(Araclar.size())) {
    Show(Araclar[static_cast<std::size_t>(v)], true);
  }
  StopAllRoutines();
  Aracinfo();
}

void GarageManager::Aracinfo() {
  const int v = SeciliArac();
  SetLabel(AracKarizmaText, std::to_string(garage::VehicleRating(v)));
  // Vehicle 2 gives 4 × 2 + 4 = 12 and reads 12/16; 16 is the capacity of vehicle 3.
  SetLabel(AracKutuSinir, std::to_string(garage::VehicleCapacity(v)) + "/16");
  if (v >= 0 && v < static_cast<int>(CName.size())) {
    SetLabel(AracName, CName[static_cast<std::size_t>(v)]);
  }
}

void GarageManager::AracFiyatYazici() {
  const int v = SeciliArac();
  if (garage::IsBuyableVehicle(v) && settings().GetInt(OwnedKey(v)) == 0) {
    SetLabel(AracFiyatText, N0(garage::kVehicles[static_cast<std::size_t>(v)].price));
    Erisme();
  } else {
    AldinEris();
  }
}

void GarageManager::Erisme() {
  Show(BuyBtn, true);
  if (ModifyBtn) ModifyBtn->interactable = false;
}

// Meant for an owned vehicle: SeciliAraciAc falls back to the SonSeciliArac set here without
// checking ownership again.
void GarageManager::AldinEris() {
  SetLabel(AracFiyatText, "");
  Show(BuyBtn, false);
  if (ModifyBtn) ModifyBtn->interactable = true;
  settings().SetInt(keys::SonSeciliArac, SeciliArac());
  BoyaKayit();
}

void GarageManager::OncekiBtn() {
  int v = SeciliArac();
  if (v > 0) {
    settings().SetInt(keys::SeciliArac, --v);
    AracAcici();
    AracFiyatYazici();
    if (v == 0) Show(Oncekibtn, false);
  }
  Show(Sonrakibtn, v < 3);
  // A visible BuyBtn means a locked vehicle or a pending preview, whose finish must not be saved
  // as the player's.
  if (!(BuyBtn && BuyBtn->activeInHierarchy())) BoyaKayit();
}

void GarageManager::SonrakiBtn() {
  int v = SeciliArac();
  // The last vehicle's number, 3, is written out here, in OncekiBtn and in
  // OncekiVeSonrakiKapatici, and has to follow kVehicleCount.
  if (v <= 2) {
    settings().SetInt(keys::SeciliArac, ++v);
    AracAcici();
    AracFiyatYazici();
    if (v == 3) Show(Sonrakibtn, false);
  }
  Show(Oncekibtn, v > 0);
  if (!(BuyBtn && BuyBtn->activeInHierarchy())) BoyaKayit();
}

void GarageManager::OncekiVeSonrakiKapatici() {
  const int v = SeciliArac();
  Show(Oncekibtn, v != 0);
  Show(Sonrakibtn, v != 3);
}

// Sets what SatinAl pays for: 0 the vehicle, 1 paint, 2 a wrap; with another number it buys
// nothing. RenkOnizle previews only in mode 1.
void GarageManager::HangiBuyMode(int mode) {
  BuyMode = mode;
}

void GarageManager::SatinAl() {
  SesCal(0);
  switch (BuyMode) {
    case 2:
      KaplamaSatinAl();
      break;
    case 1:
      BoyaSatinAl();
      break;
    case 0:
      AracKilit();
      break;
    default:
      break;
  }
  ParaYazdir();
}

void GarageManager::AracKilit() {
  const int v = SeciliArac();
  // Vehicle 0 is not for sale, and the check also keeps the index inside kVehicles.
  if (!garage::IsBuyableVehicle(v)) return;
  const garage::VehicleOffer& offer = garage::kVehicles[static_cast<std::size_t>(v)];
  if (!BuyWithMoney(settings(), offer.price, OwnedKey(v))) {
    ParaYetersiz();
    return;
  }
  LevelAyarla(offer.levelGain);
  AldinEris();
  Show(AracAlCamPanel, true);
}

void GarageManager::BoyaKayit() {
  engine::Material* body = Boya();
  if (!body) return;
  const engine::Color c = body->color();
  settings().SetFloat(keys::CarColorRed, c.r);
  settings().SetFloat(keys::CarColorGreen, c.g);
  settings().SetFloat(keys::CarColorBlue, c.b);
  for (std::size_t i = 0; i < Kaplamalar.size(); ++i) {
    // Empty slots are passed over so that a body without a texture matches none; with no match
    // KayitKaplama keeps its earlier number.
    if (Kaplamalar[i] && Kaplamalar[i] == body->mainTexture()) {
      settings().SetInt(keys::KayitKaplama, static_cast<int>(i));
    }
  }
  // A finish saved with no preview pending is one the player has: the one a kill goes back to.
  if (settings().GetInt(keys::BoyaAl) == 1 || settings().GetInt(keys::KaplamaAl) == 1) return;
  settings().SetFloat(keys::OdenenRenkRed, c.r);
  settings().SetFloat(keys::OdenenRenkGreen, c.g);
  settings().SetFloat(keys::OdenenRenkBlue, c.b);
  settings().SetInt(keys::OdenenKaplama, settings().GetInt(keys::KayitKaplama));
}

void GarageManager::KalanOnizlemeyiGeriAl() {
  engine::SettingsStore& s = settings();
  // Only 1 stands for a preview; 2, a paid finish, needs no undoing. The marks stay as they are
  // until GeriButtonSepetKontrol clears them later in Start.
  if (s.GetInt(keys::BoyaAl) != 1 && s.GetInt(keys::KaplamaAl) != 1) return;
  // A preview was still on when the game last ended without its quit handling.
  s.SetFloat(keys::CarColorRed, s.GetFloat(keys::OdenenRenkRed));
  s.SetFloat(keys::CarColorGreen, s.GetFloat(keys::OdenenRenkGreen));
  s.SetFloat(keys::CarColorBlue, s.GetFloat(keys::OdenenRenkBlue));
  s.SetInt(keys::KayitKaplama, s.GetInt(keys::OdenenKaplama));
  engine::Log::Info("An unpaid finish was left on the vehicle: the paid one is back");
}

}  // namespace game
