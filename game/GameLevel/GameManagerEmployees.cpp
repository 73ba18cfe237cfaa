// Employees: hiring and dismissing cashiers and the shelf stocker, putting them to work at a
// register or a shelf and taking them off, and keeping those at work within those hired.

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Template.h"
#include "engine/log/Log.h"
#include "engine/storage/SettingsStore.h"
#include "engine/ui/Text.h"
#include "game/Checkout/KasaSiraAyarla.h"
#include "game/Common/SoundSlots.h"
#include "game/GameLevel/GameManager.h"
#include "game/GameLevel/RafKontrol.h"
#include "game/GameLevel/StoreObjectParts.h"
#include "game/Progress/Keys.h"

namespace game {

namespace {

// Keeps two sets of numbers in step: employees hired, stored as counts in the settings, and
// employees at work, which are figures standing in the scene. Hiring and dismissing change the
// first; putting someone at a register or shelf, or taking them off, changes the second.
// CountStaffAtWork rebuilds the working totals from the registers' flags and the stocker
// reference, so it has to run after either of those changes. KeepStaffWithinHired then removes
// whoever exceeds the hired counts.
constexpr int kCashier = 0;  // any other kind is the shelf stocker
constexpr int kStocker = 1;
constexpr int kCashierFee = 5000;
constexpr int kStockerFee = 10000;
constexpr int kStockersAllowed = 1;
constexpr std::size_t kFigureChoices = 2;  // figures are drawn from the first two templates

std::string_view CountKey(int kind) {
  return kind == kCashier ? keys::KasiyerCalisan : keys::ReyoncuCalisan;
}

int Fee(int kind) {
  return kind == kCashier ? kCashierFee : kStockerFee;
}

bool Shown(const ObjectRef& object) {
  return object && object->activeSelf();
}

}  // namespace

DK_REFLECT_PART(GameManager, Employees) {
  DK_OP(CalisanPanelAc);
  DK_OP(CalisanAl);
  DK_OP(CalisanCikart);
  DK_OP(KasiyerCalisanEkle);
  DK_OP(ReyoncuCalisanEkle);
  DK_OP(KasiyerSil);
  DK_OP(ReyoncuSil);
  DK_FIELD(CalisanKarakter);
  DK_FIELD(ReyoncuCalisan);
  DK_FIELD(ReyoncuCalisanRaf);
  DK_FIELD(KasiyerAdetText);
  DK_FIELD(ReyoncuAdetText);
  DK_FIELD(KasiyerCalisanAdet);
}

int GameManager::Hired(int kind) const {
  // A count below 0 (an edited settings file) would take a fee and hire nobody.
  return std::max(0, settings().GetInt(CountKey(kind)));
}

void GameManager::CalisanPanelAc() {
  if (KasiyerAdetText) {
    // The limit shown is the one CalisanAl enforces: store index 2 allows three cashiers.
    KasiyerAdetText->SetText(std::to_string(Hired(kCashier)) + "/" +
                             std::to_string(SeciliMagaza() + 1));
  }
  if (ReyoncuAdetText) {
    ReyoncuAdetText->SetText(std::to_string(Hired(kStocker)) + "/" +
                             std::to_string(kStockersAllowed));
  }
}

// Money is checked before the limit, so a player short of the fee gets the not-enough-money
// response even when no place is free.
void GameManager::CalisanAl(int i) {
  const int fee = Fee(i);
  if (settings().GetInt(keys::Para) < fee) {
    ParaYetersiz();
    return;
  }
  const int hired = Hired(i);
  // Every kind but the cashier is the one stocker a store can have.
  if (hired >= SeciliMagaza() + 1 || (i != kCashier && hired >= kStockersAllowed)) {
    StartRoutine(KartOdemeYanlis(i == kCashier ? KasiyerAdetText : ReyoncuAdetText));
    return;
  }
  // Reached only when both checks pass, so a refused hire costs nothing.
  settings().SetInt(CountKey(i), hired + 1);
  AddMoney(-fee);
  CalisanPanelAc();
}

// The fee is not returned.
void GameManager::CalisanCikart(int i) {
  const int hired = Hired(i);
  if (hired <= 0) return;
  settings().SetInt(CountKey(i), hired - 1);
  CalisanPanelAc();
  // Nobody works, or is paid, beyond those hired.
  KeepStaffWithinHired();
}

// Returns null, after a warning, when the object has no employee point or no figure is available;
// callers must then leave their own state unchanged. The figure becomes a child of the point,
// which is how KasiyerSil finds it again.
engine::GameObject* GameManager::PutFigure(engine::GameObject& object) {
  engine::Transform* point = EmployeePointOf(object);
  if (!point) {
    engine::Log::Warning("Store object '" + object.name() + "' has no place for an employee");
    return nullptr;
  }
  // With a single template loaded the choice narrows to that one; with none, figure stays null.
  const int choices = static_cast<int>(std::min(CalisanKarakter.size(), kFigureChoices));
  const engine::Template* figure =
      choices > 0 ? CalisanKarakter[static_cast<std::size_t>(random().Range(0, choices))] : nullptr;
  if (!figure) {
    engine::Log::Warning("No employee figure to put to work");
    return nullptr;
  }
  return &scene().Instantiate(*figure, point);
}

// Works as a toggle on the register being arranged: a free one gets a cashier if one is hired and
// idle, a staffed one loses its cashier.
void GameManager::KasiyerCalisanEkle() {
  CountStaffAtWork();
  // The recount comes first so that the comparison with the hired number does not use a stale
  // total.
  RafKontrol* rk = RafKontrolOf(StokSanalNesne);
  if (!rk) {
    engine::Log::Warning("No register being arranged to put a cashier at");
    return;
  }
  if (rk->KasaMi && !rk->KasiyerVarMi && KasiyerCalisanAdet < Hired(kCashier)) {
    if (!PutFigure(*StokSanalNesne)) return;
    // Must be set before the recount, which counts flags and not figures.
    rk->KasiyerVarMi = true;
    CountStaffAtWork();
    // The cashier takes over the customer the player was serving.
    KasaSiraAyarla* line = CheckoutLineOf(*StokSanalNesne);
    // The buttons on show tell how far the sale had got: items still to scan, or payment still to
    // take. They are read before the panel is reset and hidden below.
    if (Shown(UrunOkutBtn)) {
      UrunleriKasadaOkut();
    } else if (line && (Shown(OdemeAlBtn) ||
                        std::any_of(OdemeYontemPanel.begin(), OdemeYontemPanel.end(), Shown))) {
      line->StartRoutine(line->KasiyerOdemeAl());
    }
    KasaPanelSifirla();
    ShowObject(KasaPanel, false);
    rafDuzenlemeBitir();
    PutArrangingScreenAway();
    TabletAcKapat(true);
    SesCal(sounds::Click);
  } else if (rk->KasiyerVarMi) {
    KasiyerSil(rk);
  } else {
    UyariYazdir("You don't have enough employees!");
  }
}

// Also used by KeepStaffWithinHired, so it works from the register passed in and not from the one
// being arranged.
void GameManager::KasiyerSil(RafKontrol* rafKontrol) {
  if (!rafKontrol) {
    engine::Log::Warning("No register to take a cashier off");
    return;
  }
  // The register's own cashier, wherever the player stands.
  if (const engine::Transform* point = EmployeePointOf(rafKontrol->gameObject())) {
    for (engine::Transform* figure : point->children()) {
      engine::GameObject& standing = figure->gameObject();
      // A figure destroyed earlier this frame can still be listed as a child, and the stocker is
      // never taken for a cashier.
      if (standing.destroying() || &standing == ReyoncuCalisan.get()) continue;
      scene().Destroy(standing);
      // One cashier per register, so the first match ends the search.
      break;
    }
  }
  // Cleared even if no figure was found; otherwise the recount would go on counting this register.
  rafKontrol->KasiyerVarMi = false;
  if (KasaSiraAyarla* line = CheckoutLineOf(rafKontrol->gameObject())) line->CashierLeft();
  CountStaffAtWork();
}

// Toggles the single stocker: puts one to work if hired and none is working, otherwise takes the
// working one off.
void GameManager::ReyoncuCalisanEkle() {
  CountStaffAtWork();
  if (Hired(kStocker) >= 1 && !ReyoncuCalisan) {
    const RafKontrol* rk = RafKontrolOf(StokSanalNesne);
    // Registers, storage and fashion objects are refused; the stocker goes only to the remaining
    // kinds of shelf.
    if (!rk || rk->KasaMi || rk->StokDepoMu || rk->FashionMu) {
      engine::Log::Warning("No shelf being arranged to put the stocker at");
      return;
    }
    engine::GameObject* figure = PutFigure(*StokSanalNesne);
    if (!figure) return;
    ReyoncuCalisan = ObjectRef(*figure);
    // The shelf recorded is the parent of the first display point, which need not be the shelf
    // being arranged. It stays empty when there is no such point.
    const engine::Transform* firstShelf = VitrinObjelerKonum.empty() || !VitrinObjelerKonum[0]
                                              ? nullptr
                                              : VitrinObjelerKonum[0]->transform().parent();
    ReyoncuCalisanRaf = firstShelf ? ObjectRef(firstShelf->gameObject()) : ObjectRef();
    ShowObject(ReyoncuUrunEkletBtn, true);
    // The recount reads ReyoncuCalisan, so it follows the assignment.
    CountStaffAtWork();
  } else if (ReyoncuCalisan) {
    ReyoncuSil(nullptr);
  } else {
    UyariYazdir("You don't have enough employees!");
  }
}

// The argument is ignored because there is only one stocker; calling this with nobody at work is
// harmless.
void GameManager::ReyoncuSil(RafKontrol* /*rafKontrol*/) {
  ShowObject(ReyoncuUrunEkletBtn, false);
  if (ReyoncuCalisan) scene().Destroy(*ReyoncuCalisan);
  // Dropped at once, so the recount below leaves the stocker out.
  ReyoncuCalisan = nullptr;
  CountStaffAtWork();
}

void GameManager::CountStaffAtWork() {
  if (ReyoncuCalisan && ReyoncuCalisan->destroying()) ReyoncuCalisan = nullptr;
  // Its shelf was deleted with it: nobody is left to send filling.
  if (!ReyoncuCalisan) ShowObject(ReyoncuUrunEkletBtn, false);
  // A register deleted with its cashier is gone from the search.
  KasiyerCalisanAdet = 0;
  for (const RafKontrol* rk : scene().FindObjectsOfType<RafKontrol>(true)) {
    if (rk->KasaMi && rk->KasiyerVarMi) ++KasiyerCalisanAdet;
  }
  // Two cashiers and the stocker make 3, the number the day's wages are multiplied by.
  AktifCalisan = KasiyerCalisanAdet + (ReyoncuCalisan ? 1 : 0);
}

// Run after a dismissal and before wages are worked out, so that pay covers hired staff only.
void GameManager::KeepStaffWithinHired() {
  CountStaffAtWork();
  if (ReyoncuCalisan && Hired(kStocker) < 1) ReyoncuSil(nullptr);
  if (KasiyerCalisanAdet <= Hired(kCashier)) return;
  // Collected first because the order of removal matters.
  std::vector<RafKontrol*> working;
  for (RafKontrol* rk : scene().FindObjectsOfType<RafKontrol>(true)) {
    if (rk->KasaMi && rk->KasiyerVarMi) working.push_back(rk);
  }
  // Those with nobody in line go first.
  std::stable_partition(working.begin(), working.end(),
                        [](const RafKontrol* rk) { return !rk->KasadaMusteriVarMi; });
  // KasiyerSil recounts after each removal, so the check sees the new total: with three at work
  // and two hired, one goes and the loop stops.
  for (RafKontrol* rk : working) {
    if (KasiyerCalisanAdet <= Hired(kCashier)) break;
    KasiyerSil(rk);
  }
}

void GameManager::PutArrangingScreenAway() {
  ShowObject(StokDepoPanel, false);
  // The arranging panel returns only while an object is still held in SanalNesne.
  if (SanalNesne) ShowObject(NesneDuzenlemePanel, true);
}

}  // namespace game
