// The vehicle: preparing it at the store, getting in and out, parking, the plate and company
// name, the garage's camber and suspension, the steering mode.

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/log/Log.h"
#include "engine/physics/Rigidbody.h"
#include "engine/storage/SettingsStore.h"
#include "engine/ui/Text.h"
#include "game/GameLevel/GameManager.h"
#include "game/Progress/Keys.h"
#include "game/Progress/SettingChecks.h"
#include "packages/minimap/Minimap.h"
#include "packages/vehicle/Customization.h"
#include "packages/vehicle/MobileControlMode.h"
#include "packages/vehicle/VehicleCamera.h"
#include "packages/vehicle/VehicleController.h"

namespace game {

DK_REFLECT_PART(GameManager, Vehicle) {
  DK_OP(AracAc);
  DK_OP(KontrolcuAc);
  DK_OP(AracDurGecikmeli);
  DK_OP(AracCalistir);
  DK_OP(MapAracIconEkle);
  DK_OP(PlakaYazdir);
  DK_OP(Kamberci);
  DK_OP(AracKontrolcuSec);
  DK_FIELD(AracAktif);
  DK_FIELD(Araclar);
  DK_FIELD(AracSpawnKonumlar);
  DK_FIELD(AracBinBtn);
  DK_FIELD(Plaka);
  DK_FIELD(CompanyNames);
  DK_FIELD(map);
}

namespace {

// Getting out slower than this (km/h) parks the vehicle at once; faster, it rolls on first.
constexpr float kParkAtOnceBelow = 5.0f;
constexpr float kRollOnSeconds = 3.0f;
constexpr const char* kIconName = "Aracicon";

engine::Rigidbody* BodyOf(engine::GameObject* vehicle) {
  return vehicle ? vehicle->GetComponent<engine::Rigidbody>() : nullptr;
}

void Freeze(engine::GameObject* vehicle, engine::RigidbodyConstraints constraints) {
  if (engine::Rigidbody* body = BodyOf(vehicle)) body->constraints = constraints;
}

}  // namespace

engine::GameObject* GameManager::SeciliArac() const {
  const int index = IndexSetting(settings(), keys::SeciliArac, kVehicleCount);
  return index < static_cast<int>(Araclar.size()) ? Araclar[static_cast<std::size_t>(index)].get()
                                                  : nullptr;
}

vehicle::VehicleController* GameManager::AracKontrol() const {
  engine::GameObject* vehicle = SeciliArac();
  return vehicle ? vehicle->GetComponent<vehicle::VehicleController>() : nullptr;
}

bool GameManager::Suruyor() const {
  return !AracAktif.empty() && AracAktif[0] && AracAktif[0]->activeSelf();
}

void GameManager::AracAc() {
  for (const ObjectRef& vehicle : Araclar) ShowObject(vehicle, false);
  engine::GameObject* vehicle = SeciliArac();
  if (!vehicle) {
    engine::Log::Error("No vehicle " + std::to_string(settings().GetInt(keys::SeciliArac)));
    return;
  }
  vehicle->SetActive(true);
  const int store = SeciliMagaza();
  if (store < static_cast<int>(AracSpawnKonumlar.size()) && AracSpawnKonumlar[store]) {
    const engine::Transform& spawn =
        AracSpawnKonumlar[static_cast<std::size_t>(store)]->transform();
    vehicle->transform().SetPositionAndRotation(spawn.position(), spawn.rotation());
    if (engine::Rigidbody* body = BodyOf(vehicle)) {
      body->MovePosition(spawn.position());
      body->MoveRotation(spawn.rotation());
    }
  }
  MapAracIconEkle();
  PlakaYazdir();
  Kamberci();
}

void GameManager::KontrolcuDongu(const ObjectList& dizi, bool k) {
  for (const ObjectRef& object : dizi) ShowObject(object, k);
}

void GameManager::KontrolcuAc(int i) {
  engine::GameObject* vehicle = SeciliArac();
  vehicle::VehicleController* controller = AracKontrol();
  engine::GameObject* player = Player();
  if (!vehicle || !controller || !player) return;
  if (i == 0 && KapiMusait) {
    controller->StopEngine();
    KontrolcuDongu(PlayerAktif, true);
    KontrolcuDongu(AracAktif, false);
    // Back in the world where it got in, beside the door, carried along since.
    player->transform().SetParent(nullptr, true);
    if (controller->speed() < kParkAtOnceBelow) {
      Freeze(vehicle, engine::RigidbodyConstraints::FreezeAll);
      MapAracIconEkle();
    } else {
      Invoke("AracDurGecikmeli", kRollOnSeconds);
    }
    JoyStickSifirla(vehicle->transform());
    return;
  }
  // Getting out refused while the door is blocked lands here too, already driving.
  if (Suruyor()) return;
  // A park still pending from getting out at speed concerned the vehicle left rolling; it must
  // not freeze the one now driven.
  CancelInvoke("AracDurGecikmeli");
  Freeze(vehicle, engine::RigidbodyConstraints::None);
  controller->StartEngine();
  KapiMusait = true;  // the walker is switched off inside the door zone and never leaves it
  ShowObject(AracBinBtn, false);  // for the same reason; the door shows it again on getting out
  KontrolcuDongu(PlayerAktif, false);
  KontrolcuDongu(AracAktif, true);
  player->transform().SetParent(&vehicle->transform(), true);
  auto* camera = AracAktif.empty() || !AracAktif[0]
                     ? nullptr
                     : AracAktif[0]->GetComponent<vehicle::VehicleCamera>();
  if (camera && !camera->target()) camera->SetTarget(controller);
  if (map) map->RemoveIcon(kIconName);
}

void GameManager::AracDurGecikmeli() {
  Freeze(SeciliArac(), engine::RigidbodyConstraints::FreezeAll);
  MapAracIconEkle();
}

void GameManager::AracCalistir() {
  KapiMusait = true;
  if (vehicle::VehicleController* controller = AracKontrol()) controller->StartEngine();
  Freeze(SeciliArac(), engine::RigidbodyConstraints::None);
}

void GameManager::MapAracIconEkle() {
  const engine::GameObject* vehicle = SeciliArac();
  if (map && vehicle) map->AddIcon(kIconName, AracKonumSprite, vehicle->transform().position());
}

void GameManager::PlakaYazdir() {
  const std::string plate = settings().GetString(keys::plaka);
  const std::string company = settings().GetString(keys::CompanyName);
  for (const LabelRef& label : Plaka) {
    if (label) label->SetText(plate);
  }
  for (const LabelRef& label : CompanyNames) {
    if (label) label->SetText(company);
  }
}

void GameManager::Kamberci() {
  vehicle::VehicleController* controller = AracKontrol();
  if (!controller) return;
  vehicle::SetFrontCambers(*controller, settings().GetFloat(keys::FCamber));
  vehicle::SetRearCambers(*controller, settings().GetFloat(keys::RCamber));
  vehicle::SetFrontSuspensionDistances(*controller, settings().GetFloat(keys::FSusp));
  vehicle::SetRearSuspensionDistances(*controller, settings().GetFloat(keys::RSusp));
}

void GameManager::AracKontrolcuSec(int i) {
  using vehicle::MobileControlMode;
  switch (i) {
    case 0:
      vehicle::SetMobileControlMode(MobileControlMode::TouchButtons);
      break;
    case 1:
      vehicle::SetMobileControlMode(MobileControlMode::SteeringWheel);
      break;
    case 2:
      vehicle::SetMobileControlMode(MobileControlMode::Tilt);
      break;
    default:
      break;
  }
}

}  // namespace game
