// Opening and closing the shop, the day's end count-up on the finish panel, and the next day.

#include <algorithm>
#include <string>

#include "engine/core/Scene.h"
#include "engine/core/Services.h"
#include "engine/storage/SettingsStore.h"
#include "engine/text/NumberFormat.h"
#include "engine/time/Clock.h"
#include "engine/ui/Text.h"
#include "game/Common/SoundSlots.h"
#include "game/Customers/MusteriSpawner.h"
#include "game/GameLevel/DayChart.h"
#include "game/GameLevel/GameManager.h"
#include "game/Progress/DayHistory.h"
#include "game/Progress/Keys.h"
#include "game/Reklam/OdulKurallari.h"

namespace game {

namespace {

// Settles a trading day. Whether a press opens or closes the shop is decided from the spawner's
// customer counter alone. The finish routine trims the staff, takes the wages and stores the bonus
// and the day's record before its first wait, so the slow count-up that follows only changes
// labels. It reads the takings and items sold right to its end, so NextLevel, which zeroes them,
// has to come after it.
constexpr int kWagePerEmployee = 50;
constexpr int kSmallDayBonus = 4000;  // the advertisement bonus up to this day's takings
constexpr int kBigDayBonus = 8000;

void SetLabel(const LabelRef& label, const std::string& text) {
  if (label) label->SetText(text);
}

}  // namespace

DK_REFLECT_PART(GameManager, Day) {
  DK_OP(DukkanAcKapat);
  DK_OP(DukkanKilitGoster);
  DK_OP(NextLevel);
  DK_FIELD(FinishPanel);
  DK_FIELD(musteriSpawner);
  DK_FIELD(KazanilanPara);
  DK_FIELD(SatilanUrunAdet);
  DK_FIELD(MusteriKota);
  DK_FIELD(AktifCalisan);
  DK_FIELD(AktifCalisanOdeme);
  DK_FIELD(money);
  DK_FIELD(MarketKilitImg);
  DK_FIELD(GunlukGrafik);
}

// Takings of exactly 4000 still give 4000, while 4001 gives 8000; a day that earned nothing also
// gets the lower amount.
int GameManager::DayEndBonus(int takings) {
  return takings <= kSmallDayBonus ? kSmallDayBonus : kBigDayBonus;
}

void GameManager::DukkanAcKapat() {
  if (NesneBuildPanel && NesneBuildPanel->activeSelf()) {
    UyariYazdir("You cannot open the shop while editing an object!");
    return;
  }
  if (KasaObjelerKonum.empty()) {
    UyariYazdir("You must have at least one cash register!");
    return;
  }
  // Customers choose their shelves from these points: with none there is nothing to visit.
  if (VitrinObjelerKonum.empty()) {
    UyariYazdir("You must have at least one display shelf!");
    return;
  }
  // A nonzero counter means customers were already produced, so the press closes the shop; at
  // zero, or with no spawner, it opens.
  DukkanAcikMi = !musteriSpawner || musteriSpawner->UretilenMusteriSayac == 0;
  DukkanKilitGoster();
  if (DukkanAcikMi) {
    // Closing does not turn arranging back on; in this flow NextLevel does.
    DukkanDuzenlemeAktif = false;
    StartRoutine(MusteriSiraliUretSpawner());
  }
}

void GameManager::DukkanKilitGoster() {
  // Image 0 stands for closed and image 1 for open; a shorter list just shows fewer.
  if (!MarketKilitImg.empty()) ShowObject(MarketKilitImg[0], !DukkanAcikMi);
  if (MarketKilitImg.size() > 1) ShowObject(MarketKilitImg[1], DukkanAcikMi);
}

engine::Routine GameManager::FinishParaYazdir() {
  const engine::Culture& culture = *services().culture;
  settings().SetInt(keys::HangiOdul, odul::GunSonu);
  money = 0;
  SetLabel(SatilanUrunText, "");
  SetLabel(FParaText, "");
  SetLabel(ReklamliOdulText, "");
  SetLabel(TParatext, engine::FormatN0(settings().GetInt(keys::Para), culture));
  // Wages go to those still at work and hired.
  KeepStaffWithinHired();
  // A day without takings costs no wages.
  if (AktifCalisan != 0 && KazanilanPara >= 1) {
    AktifCalisanOdeme = AktifCalisan * kWagePerEmployee;
    // Three at work cost 150; a player holding 100 ends at 0, not below.
    settings().SetInt(keys::Para, std::max(0, settings().GetInt(keys::Para) - AktifCalisanOdeme));
    ParaYazdir();  // the money on screen is what is left after the wages
  }
  // Based on the takings before wages.
  const int bonus = DayEndBonus(KazanilanPara);
  settings().SetInt(keys::UcretTam, bonus);
  RecordDay(settings(), {KazanilanPara, SatilanUrunAdet});
  if (GunlukGrafik) GunlukGrafik->Show(ReadDayHistory(settings()), culture);

  co_await engine::WaitForSeconds{0.8f};
  // The panel may have been closed during the wait, and then there is nothing to animate.
  if (!FinishPanel || !FinishPanel->activeSelf() || KazanilanPara == 0) {
    SetLabel(FParaText, "0");
  } else {
    // At normal speed each pass adds 10, so takings of 1005 end with money at 1010.
    while (money < KazanilanPara) {
      // At least one a frame: a slowed clock must not stall the count-up for good.
      money += std::max(1, static_cast<int>(time().timeScale() * 10.0f));
      co_await engine::WaitForSeconds{0.00002f};
      SetLabel(FParaText, engine::FormatN0(money, culture));
    }
    SesCal(sounds::MoneyReceived);
    // Built from the takings, not from money, which can overshoot.
    std::string takings = engine::FormatN0(KazanilanPara, culture);
    if (AktifCalisan != 0) {
      takings += "<color=white> -" + std::to_string(AktifCalisanOdeme) + "</color>";
    }
    SetLabel(FParaText, takings);
    // This label was filled before the wages were taken, so it is refreshed here.
    SetLabel(TParatext, engine::FormatN0(settings().GetInt(keys::Para), culture));
  }
  SetLabel(ReklamliOdulText, engine::FormatN0(bonus, culture));
  SetLabel(SatilanUrunText, engine::FormatN0(SatilanUrunAdet, culture));
}

void GameManager::NextLevel() {
  DukkanDuzenlemeAktif = true;
  KazanilanPara = 0;
  SatilanUrunAdet = 0;
  MusteriKota = 0;
  if (musteriSpawner) musteriSpawner->MusteriAdet = 0;
}

}  // namespace game
