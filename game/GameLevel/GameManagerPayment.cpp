// The register panel: scanning the customer's products and taking its payment by card or cash.

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/render/Color.h"
#include "engine/ui/Text.h"
#include "game/Checkout/KasaSiraAyarla.h"
#include "game/Checkout/PaymentRules.h"
#include "game/Common/SoundSlots.h"
#include "game/GameLevel/GameManager.h"
#include "game/GameLevel/StoreObjectParts.h"

namespace game {

namespace {

// Takes a customer's payment at the register held in StokSanalNesne. For a card, the amount typed
// into KardParaText is compared with MusteriAlincakTutar; for cash, ParaUstuBelirle sets the
// change owed and NakitParaGir counts it down until it is settled. Both confirmations look the
// register up again, flash the label red on a wrong entry, and otherwise go through BookPayment
// and hide their panel.
constexpr float kWrongEntrySeconds = 1.0f;
constexpr std::size_t kCardPanel = 0;
constexpr std::size_t kCashPanel = 1;

// The line of the register being arranged, or none (with a log line: a panel key was pressed
// away from a register).
KasaSiraAyarla* ArrangedLine(const ObjectRef& arranged) {
  if (arranged) {
    if (KasaSiraAyarla* line = CheckoutLineOf(*arranged)) return line;
  }
  engine::Log::Warning("The register panel was used with no register being arranged");
  return nullptr;
}

void ShowPanel(const ObjectList& panels, std::size_t i, bool shown) {
  if (i < panels.size() && panels[i]) panels[i]->SetActive(shown);
}

void SetLabel(const LabelRef& label, const std::string& text) {
  if (label) label->SetText(text);
}

}  // namespace

DK_REFLECT_PART(GameManager, Payment) {
  DK_OP(UrunleriKasadaOkut);
  DK_OP(KasadaOdemeAl);
  DK_OP(KardRakamGir);
  DK_OP(KardNoktaGir);
  DK_OP(KardRakamSil);
  DK_OP(KartOdemeOnayla);
  DK_OP(NakitParaGir);
  DK_OP(NakitParaSil);
  DK_OP(NakitParaOnayla);
  DK_OP(KasaPanelSifirla);
  DK_OP(ParaUstuBelirle);
  DK_FIELD(OdemeYontemPanel);
  DK_FIELD(OdemeAlBtn);
  DK_FIELD(KasaCloseBtn);
  DK_FIELD(KardParaText);
  DK_FIELD(NakitParaText);
  DK_FIELD(VerilenNakitText);
  DK_FIELD(MusteriAlincakTutar);
  DK_FIELD(ParaUstuMiktar);
  DK_FIELD(PUMiktarTutucu);
}

void GameManager::UrunleriKasadaOkut() {
  KasaSiraAyarla* line = ArrangedLine(StokSanalNesne);
  if (!line) return;
  line->KasaTemizle();
  line->KartAc();
}

void GameManager::KasadaOdemeAl() {
  if (KasaSiraAyarla* line = ArrangedLine(StokSanalNesne)) line->KartKapat();
}

// The label's text is itself the entry being built, with no number kept beside it; KartOdemeOnayla
// parses it on confirmation.
void GameManager::KardRakamGir(int i) {
  if (KardParaText) KardParaText->SetText(checkout::WithDigit(KardParaText->text(), i));
}

void GameManager::KardNoktaGir(std::string i) {
  if (KardParaText) KardParaText->SetText(checkout::WithSeparator(KardParaText->text(), i));
}

void GameManager::KardRakamSil() {
  if (KardParaText) KardParaText->SetText(checkout::WithoutLast(KardParaText->text()));
}

void GameManager::KartOdemeOnayla() {
  if (!KardParaText) return;
  const std::optional<double> entered = checkout::ParseCardEntry(KardParaText->text());
  if (!entered) return;  // not a number: nothing to check
  KasaSiraAyarla* line = ArrangedLine(StokSanalNesne);
  if (!line) return;
  if (!checkout::CardEntryPays(*entered, MusteriAlincakTutar)) {
    // The wrong amount stays in the label, so it can be corrected with the keys.
    StartRoutine(KartOdemeYanlis(KardParaText));
    return;
  }
  SesCal(sounds::MoneyReceived);
  KardParaText->SetText("");
  BookPayment(*line, MusteriAlincakTutar);
  ShowPanel(OdemeYontemPanel, kCardPanel, false);
}

// Ignored once nothing is left to give. A key worth more than the rest takes the amount below
// zero: 5 left and a 20 give -15, after which further keys do nothing until NakitParaSil restores
// the starting amount.
void GameManager::NakitParaGir(float i) {
  if (ParaUstuMiktar <= 0.0f || checkout::ChangeSettled(ParaUstuMiktar)) return;
  ParaUstuMiktar -= i;
  SetLabel(NakitParaText, checkout::FormatAmount(ParaUstuMiktar));
}

void GameManager::NakitParaSil() {
  ParaUstuMiktar = PUMiktarTutucu;
  SetLabel(NakitParaText, checkout::FormatAmount(ParaUstuMiktar));
}

void GameManager::NakitParaOnayla() {
  KasaSiraAyarla* line = ArrangedLine(StokSanalNesne);
  if (!line) return;
  if (!checkout::ChangeSettled(ParaUstuMiktar)) {
    StartRoutine(KartOdemeYanlis(NakitParaText));
    return;
  }
  SesCal(sounds::MoneyReceived);
  SetLabel(NakitParaText, "");
  BookPayment(*line, MusteriAlincakTutar);
  ShowPanel(OdemeYontemPanel, kCashPanel, false);
}

// Books the amount due, not what was typed or handed over, and then starts MusteriDevam for the
// same amount; that routine is started on the register's line, not on this manager.
void GameManager::BookPayment(KasaSiraAyarla& line, float due) {
  AddMoney(checkout::BookedMoney(due));
  line.StartRoutine(line.MusteriDevam(due));
}

// RafDuzenle calls this after removing a cashier and before it decides on UrunOkutBtn; the other
// way round, the button would stay hidden with a customer waiting.
void GameManager::KasaPanelSifirla() {
  ShowObject(UrunOkutBtn, false);
  ShowObject(OdemeAlBtn, false);
  ShowPanel(OdemeYontemPanel, kCardPanel, false);
  ShowPanel(OdemeYontemPanel, kCashPanel, false);
}

void GameManager::ParaUstuBelirle() {
  const float handed =
      checkout::CashHandedOver(MusteriAlincakTutar, paraBirimleri, random().Range(0, 3));
  SetLabel(VerilenNakitText, checkout::FormatAmount(handed));
  ParaUstuMiktar = handed - MusteriAlincakTutar;
  // Kept for NakitParaSil. With 37 due and 50 handed over, both amounts start at 13.
  PUMiktarTutucu = ParaUstuMiktar;
  SetLabel(NakitParaText, checkout::FormatAmount(ParaUstuMiktar));
}

// The label is taken by value so that the coroutine holds its own reference across the wait, and
// it is tested again afterwards before the colour is put back.
engine::Routine GameManager::KartOdemeYanlis(engine::Ref<engine::Text> HangiText) {
  SesCal(sounds::Click);
  if (HangiText) HangiText->color = engine::Color::red;
  co_await engine::WaitForSeconds{kWrongEntrySeconds};
  if (HangiText) HangiText->color = engine::Color::white;
}

}  // namespace game
