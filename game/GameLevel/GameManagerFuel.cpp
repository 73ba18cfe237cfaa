// Fuel: the tank burns while the throttle is held with the engine running, the gauge warns when
// it runs low, and an empty tank stops the game until it is filled again.

#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Services.h"
#include "engine/storage/SettingsStore.h"
#include "engine/time/Clock.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/GameLevel/GameManager.h"
#include "game/Progress/Keys.h"
#include "game/Vehicles/FuelRules.h"
#include "packages/vehicle/VehicleController.h"

namespace game {

namespace {

constexpr engine::Color kLowFuel{1.0f, 0.92156863f, 0.015686275f, 1.0f};
constexpr int kMoneyReward = 2;  // the reward slot an advertisement then pays 4000 from
constexpr float kFirstCheck = 0.1f;
constexpr float kCheckInterval = 0.2f;

}  // namespace

DK_REFLECT_PART(GameManager, Fuel) {
  DK_OP(BenzinAzalt);
  DK_OP(BenzinBitti);
  DK_OP(BenzinEkle);
  DK_OP(Benzin);
  DK_FIELD(BenzinOverPanel);
  DK_FIELD(ParaPanel);
  DK_FIELD(BenzinCircle);
  DK_FIELD(ParaText);
  DK_FIELD(GiderText);
}

float GameManager::Benzin() const {
  return BenzinCircle ? BenzinCircle->fillAmount() : 1.0f;
}

void GameManager::BenzinYak() {
  const vehicle::VehicleController* controller = Suruyor() ? AracKontrol() : nullptr;
  const bool held = controller && controller->input().throttle > 0.0f;
  if (held != GazAcik) BenzinAzalt(held);
  // Nothing burns while the game stands still: the pedal the vehicle last drove with is still
  // held then, but the vehicle does not move.
  if (!BenzinCircle || time().timeScale() <= 0.0f) return;
  const float fill =
      fuel::Burnt(BenzinCircle->fillAmount(), GazAcik && controller && controller->engineRunning());
  if (fill == BenzinCircle->fillAmount()) return;
  BenzinCircle->SetFillAmount(fill);
  if (fuel::IsLow(fill)) BenzinCircle->color = kLowFuel;
}

void GameManager::BenzinAzalt(bool i) {
  // Pressing on an empty tank is refused; letting go always counts, or a pedal released while
  // the tank was empty would burn fuel after the next fill with no foot on it.
  if (!i || Benzin() != 0.0f) GazAcik = i;
  if (!IsInvoking("BenzinBitti")) InvokeRepeating("BenzinBitti", kFirstCheck, kCheckInterval);
}

void GameManager::BenzinOverPanelAc() {
  if (services().audio) services().audio->SetListenerPaused(true);
  settings().SetInt(keys::HangiOdul, kMoneyReward);
  ShowObject(BenzinOverPanel, true);
}

void GameManager::BenzinBitti() {
  if (Benzin() > 0.0f || !BenzinOverPanel || BenzinOverPanel->activeInHierarchy()) return;
  BenzinOverPanelAc();
  ZamanDur(0.0f);
}

void GameManager::BenzinEkle() {
  ListenerAc();
  if (!BenzinCircle) return;
  BenzinCircle->SetFillAmount(1.0f);
  BenzinCircle->color = BenzinRenk;
}

}  // namespace game
