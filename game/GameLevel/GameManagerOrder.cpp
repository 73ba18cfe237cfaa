// The order page on the tablet: the chosen quantity, the invoice kept in its lines' labels, the
// wholesaler's discount, and placing the order, which hands it to the cargo dispatch.

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Services.h"
#include "engine/log/Log.h"
#include "engine/storage/SettingsStore.h"
#include "engine/text/NumberFormat.h"
#include "engine/ui/Text.h"
#include "game/GameLevel/GameManager.h"
#include "game/GameLevel/ListLines.h"
#include "game/Progress/Keys.h"
#include "game/Progress/SettingChecks.h"
#include "game/Supply/CargoRules.h"

namespace game {

namespace {

// Keeps the order as list lines, the children of FaturaStorePanel numbered by product: a line is
// on the invoice while its object is active, and its label holds its quantity. FTopUrunAdet and
// FTopTutar run alongside, so adding or removing units adjusts them too and ends in
// StoreFaturaDuzenle, which redraws the page. UrunAdet is the amount the next add or removal works
// with. KutulariHazirla packs the lines into boxes, takes the money, starts the delivery and then
// clears the invoice.
constexpr float kToptanIndirimi = 0.75f;  // the wholesaler charges three quarters
constexpr char kKargoVarUyarisi[] = "Already have an existing delivery!";

}  // namespace

DK_REFLECT_PART(GameManager, Order) {
  DK_OP(StoreUrunPanelAc);
  DK_OP(StoreUrunAdetBelirle);
  DK_OP(StoreUrunSiparisVer);
  DK_OP(UrunuFaturadanSil);
  DK_OP(FaturaTemizle);
  DK_OP(StoreFaturaDuzenle);
  DK_OP(KutulariHazirla);
  DK_OP(ToptanciAcKapat);
  DK_FIELD(UrunSiparisPanel);
  DK_FIELD(FaturaStorePanel);
  DK_FIELD(FTopUrunAdet);
  DK_FIELD(FTopTutar);
  DK_FIELD(ToptanciMi);
}

engine::GameObject* GameManager::FaturaSatiri(int product) const {
  // The negative check comes before the casts to size_t, where -1 would turn into a huge index.
  if (!FaturaStorePanel || product < 0 || product >= kGoodsCount) return nullptr;
  const engine::Transform& lines = FaturaStorePanel->transform();
  if (static_cast<std::size_t>(product) >= lines.childCount()) return nullptr;
  return &FaturaStorePanel->child(static_cast<std::size_t>(product));
}

void GameManager::SiparisUyar(const std::string& text) {
  ShowObject(SiparisUyariPanel, true);
  if (SiparisUyariText) SiparisUyariText->SetText(text);
}

void GameManager::ToptanciAcKapat(bool AcKapat) {
  ToptanciMi = AcKapat;
  ShowObject(SipTinfoPnl, AcKapat);
}

void GameManager::StoreUrunPanelAc() {
  ShowObject(UrunSiparisPanel, true);
  FaturaTemizle();
  ShowObject(KargoSiparisBtn, !BekleyenKargoVar);
  if (BekleyenKargoVar) SiparisUyar(kKargoVarUyarisi);
}

void GameManager::StoreUrunAdetBelirle(int i) {
  // i is a step, not the new quantity: from 3, a step of -5 gives -2, which is raised to 1.
  UrunAdet = std::max(1, SaturatingAdd(UrunAdet, i));
  if (StoreUrunAdetText) StoreUrunAdetText->SetText(std::to_string(UrunAdet));
}

void GameManager::StoreUrunSiparisVer(int HangiUrun) {
  if (BekleyenKargoVar) {
    ShowObject(KargoSiparisBtn, false);
    SiparisUyar(kKargoVarUyarisi);
    return;
  }
  engine::GameObject* line = FaturaSatiri(HangiUrun);
  if (!line || HangiUrun >= static_cast<int>(UrunAlisFiyatlar.size())) {
    engine::Log::Warning("No invoice line for product " + std::to_string(HangiUrun));
    return;
  }
  // Read before the line is activated: a hidden line counts as 0 whatever its label still says,
  // and after SetActive(true) the two cases look alike.
  const int q = line->activeSelf() ? LineQuantity(*line) : 0;
  line->SetActive(true);
  // Whole units times a whole price, then the discount on the float.
  float price = static_cast<float>(static_cast<long long>(UrunAdet) *
                                   UrunAlisFiyatlar[static_cast<std::size_t>(HangiUrun)]);
  // 3 units at 10 make 30, or 22.5 at the wholesaler.
  if (ToptanciMi) price *= kToptanIndirimi;
  FTopTutar += price;
  SetLineQuantity(*line, SaturatingAdd(q, UrunAdet));
  FTopUrunAdet = SaturatingAdd(FTopUrunAdet, UrunAdet);
  StoreFaturaDuzenle();
}

void GameManager::UrunuFaturadanSil(int HangiUrun) {
  engine::GameObject* line = FaturaSatiri(HangiUrun);
  if (!line || HangiUrun >= static_cast<int>(UrunAlisFiyatlar.size())) {
    engine::Log::Warning("No invoice line for product " + std::to_string(HangiUrun));
    return;
  }
  const int q = LineQuantity(*line);
  const int left = q - UrunAdet;
  // No more than the line holds comes off the totals: with 5 on the line and UrunAdet 8, left is
  // -3 and removed is 5; with UrunAdet 2, left is 3 and removed is 2.
  const int removed = left <= 0 ? q : UrunAdet;
  if (left <= 0) {
    SetLineQuantity(*line, 0);
    line->SetActive(false);
  } else {
    SetLineQuantity(*line, left);
  }
  FTopUrunAdet = std::max(0, FTopUrunAdet - removed);
  float amount = static_cast<float>(static_cast<long long>(removed) *
                                    UrunAlisFiyatlar[static_cast<std::size_t>(HangiUrun)]);
  // The mode of the moment: a line added at the wholesaler and removed away from it takes off
  // the full price, and the total stops at 0.
  if (ToptanciMi) amount *= kToptanIndirimi;
  FTopTutar = std::max(0.0f, FTopTutar - amount);
  StoreFaturaDuzenle();
}

// Empties the invoice through UrunuFaturadanSil, setting UrunAdet to each line's own quantity so
// that the whole line goes. FTopTutar is then set to 0 outright, because lines added at the
// wholesaler's price and removed at the full one, or the reverse, need not cancel out.
void GameManager::FaturaTemizle() {
  for (int i = 0; i < kGoodsCount; ++i) {
    engine::GameObject* line = FaturaSatiri(i);
    if (!line || !line->activeSelf()) continue;
    UrunAdet = LineQuantity(*line);
    UrunuFaturadanSil(i);
  }
  UrunAdet = 1;
  FTopTutar = 0.0f;
  if (StoreUrunAdetText) StoreUrunAdetText->SetText("1");
  StoreFaturaDuzenle();
}

void GameManager::StoreFaturaDuzenle() {
  int k = 0;
  for (int i = 0; i < kGoodsCount; ++i) {
    engine::GameObject* line = FaturaSatiri(i);
    // k grows only on active lines, so products 0, 3 and 5 take places 0, 1 and 2 without gaps.
    if (line && line->activeSelf()) PlaceListLine(*line, k++);
  }
  if (FTutarText) FTutarText->SetText(engine::Format00(FTopTutar, *services().culture));
  if (FKutuText) FKutuText->SetText(std::to_string(supply::BoxCount(FTopUrunAdet)));
}

// The tests come first, so an empty invoice, too many boxes or too little money leaves both the
// invoice and the money as they were.
void GameManager::KutulariHazirla() {
  const int units = FTopUrunAdet;
  if (units == 0) return;
  const int boxes = supply::BoxCount(units);
  const int price = supply::OrderPrice(FTopTutar);
  // The box limit is told before the money.
  if (boxes > KargoKutuSinir) {
    SiparisUyar("Max CargoBox Limit \n" + std::to_string(KargoKutuSinir) + " CargoBox!");
    return;
  }
  if (settings().GetInt(keys::Para) < price) {
    ParaYetersiz();
    return;
  }
  AddMoney(-price);
  std::vector<supply::InvoiceLine> invoice;
  for (int i = 0; i < kGoodsCount; ++i) {
    const engine::GameObject* line = FaturaSatiri(i);
    if (line && line->activeSelf()) invoice.push_back({i, LineQuantity(*line)});
  }
  CargoKutular.clear();
  for (const supply::BoxEntry& entry : supply::PackBoxes(invoice)) {
    CargoKutular.push_back(supply::FormatEntry(entry));
  }
  const int wait = ToptanciMi ? 0 : kKargoSuresi;
  StartRoutine(KargoSayac(ToptanciMi));
  Invoke("KutuKargoBeklet", static_cast<float>(wait));
  GeciciKUA = units;
  BekleyenKargoKaydet(SiparisKonumu(), wait);
  // Has to follow the packing, since it empties the lines and totals the order is built from.
  FaturaTemizle();
  ShowObject(UrunSiparisPanel, false);
}

}  // namespace game
