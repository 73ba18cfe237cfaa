/*
 * Runs one fuel stop from arrival to payment. While the vehicle stands still, each physics step
 * adds the same amount to the gauge and to odeme; leaving turns odeme into a charge against the
 * stored money, and two delayed calls then clear the label and close the panel. Arriving again
 * cancels those calls and starts odeme from zero.
 */
#include "game/Vehicles/BenzinManager.h"

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Services.h"
#include "engine/storage/SettingsStore.h"
#include "engine/text/NumberFormat.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Common/SoundSlots.h"
#include "game/GameLevel/GameManager.h"
#include "game/Progress/Keys.h"
#include "game/Vehicles/FuelRules.h"
#include "packages/vehicle/VehicleController.h"

namespace game {

namespace {

constexpr float kChargeShownSeconds = 3.0f;
constexpr float kPanelShownSeconds = 4.0f;

void Show(const ObjectRef& object, bool shown) {
  if (object) object->SetActive(shown);
}

}  // namespace

DK_REFLECT(BenzinManager) {
  // Invoke and CancelInvoke name these two operations by string, so a rename must reach those
  // strings too.
  DK_OP(GelirGiderTextSilici);
  DK_OP(ParaPanelKapat);
  DK_FIELD(odeme);
}

void BenzinManager::Start() {
  // The base finds gameManager, so it has to run before the money can be shown.
  VehicleZone::Start();
  if (const GameManager* manager = gameManager.get()) ShowMoney(*manager);
}

void BenzinManager::ShowMoney(const GameManager& manager) const {
  if (!manager.ParaText) return;
  // Reads the stored amount, so after a payment it must be called once the new amount is written.
  manager.ParaText->SetText(
      engine::FormatN0(services().settings->GetInt(keys::Para), *services().culture));
}

void BenzinManager::VehicleEnters(GameManager& manager) {
  // A new stop starts from nothing, even within the seconds the last one's charge is still
  // shown: its clearing would otherwise wipe this stop's fuel before it is paid.
  CancelInvoke("GelirGiderTextSilici");
  CancelInvoke("ParaPanelKapat");
  GelirGiderTextSilici();
  Show(manager.ParaPanel, true);
  ShowMoney(manager);
  if (services().settings->GetInt(keys::Para) <= 0) manager.BenzinOverPanelAc();
}

void BenzinManager::VehicleStays(GameManager& manager,
                                 const vehicle::VehicleController* controller) {
  // Driving slowly inside the zone only pauses filling: odeme is kept, and several halts are paid
  // together on leaving.
  if (controller && controller->speed() <= fuel::kStandingStill_kmh) Pump(manager);
  if (manager.Benzin() >= 1.0f && manager.SesKaynagi) manager.SesKaynagi->Stop();
}

void BenzinManager::Pump(GameManager& manager) {
  Show(manager.ParaPanel, true);
  if (manager.SesKaynagi && !manager.SesKaynagi->isPlaying()) manager.SesCal(sounds::FuelPump);
  engine::Image* gauge = manager.BenzinCircle.get();
  if (!gauge) return;
  // The price so far is checked before each step. With 3 money, 0.016 of a tank costs 2.4, rounded
  // to 2, so another 0.001 goes in; 0.017 costs 2.55, rounded to 3, and pumping stops.
  const float step =
      fuel::PumpStep(gauge->fillAmount(), odeme, services().settings->GetInt(keys::Para));
  if (step <= 0.0f) return;
  gauge->SetFillAmount(gauge->fillAmount() + step);
  odeme += step;
  if (gauge->fillAmount() >= fuel::kLow) gauge->color = manager.BenzinRenk;
}

void BenzinManager::VehicleLeaves(GameManager& manager) {
  // Paid at once, while odeme still holds this stop's fuel. Pay also stops SesKaynagi, so a sound
  // started on it earlier would be cut off.
  Pay(manager);
  manager.SesCal(sounds::Refusal);
  Invoke("GelirGiderTextSilici", kChargeShownSeconds);
  Invoke("ParaPanelKapat", kPanelShownSeconds);
  Show(manager.ReklamPanel, false);
}

void BenzinManager::Pay(GameManager& manager) {
  engine::SettingsStore& settings = *services().settings;
  const int money = settings.GetInt(keys::Para);
  if (money <= 0) return;
  // What is shown is what was taken: the money may have dropped since the fuel went in.
  const int charged = fuel::Charge(odeme, money);
  // The charge is capped at the money held, so this cannot go below 0: 0.4 of a tank costs 60, but
  // with 50 held 50 is taken.
  settings.SetInt(keys::Para, money - charged);
  if (manager.GiderText) {
    manager.GiderText->SetText("-" + engine::FormatN0(charged, *services().culture));
  }
  ShowMoney(manager);
  manager.ParaYazdir();
  if (manager.SesKaynagi) manager.SesKaynagi->Stop();
}

void BenzinManager::GelirGiderTextSilici() {
  if (GameManager* manager = gameManager.get(); manager && manager->GiderText) {
    manager->GiderText->SetText("");
  }
  // Reset even without a manager or label, or the next stop would pay for this fuel again.
  odeme = 0.0f;
}

void BenzinManager::ParaPanelKapat() {
  if (GameManager* manager = gameManager.get()) Show(manager->ParaPanel, false);
}

}  // namespace game
