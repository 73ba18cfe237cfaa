// Buying store objects, carrying them to a free spot, turning, confirming, picking placed ones
// up again and deleting them.

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Template.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Finite.h"
#include "engine/storage/SettingsStore.h"
#include "engine/text/NameDigits.h"
#include "game/Common/SoundSlots.h"
#include "game/Common/Tags.h"
#include "game/Controls/Joystick.h"
#include "game/GameLevel/GameManager.h"
#include "game/GameLevel/MarketKapi.h"
#include "game/GameLevel/RafKontrol.h"
#include "game/GameLevel/StoreObjectParts.h"
#include "game/Progress/Keys.h"

namespace game {

// Moves one store object, SanalNesne, between two states told apart by its tag: Untagged while
// carried, KayitNesne once placed. MagazaNesneUret builds a new one at the carry point and
// NesneDuzenle lifts a placed one there; NesneDondur turns it, and NesneUretimOnayla sets it down
// or NesneYokEt removes it. YeniUrunMu marks an object not yet paid for, which decides whether
// confirming charges and whether deleting can refund. Items on the object's sections block
// deletion.
DK_REFLECT_PART(GameManager, Placement) {
  DK_OP(MagazaNesneUret);
  DK_OP(NesneUretimOnayla);
  DK_OP(NesneDondur);
  DK_OP(NesneDuzenle);
  DK_OP(NesneYokEt);
  DK_OP(NesneFiyatGeriOdeme);
}

namespace {}  // namespace

void GameManager::ShowObject(const ObjectRef& object, bool shown) {
  if (object) object->SetActive(shown);
}

engine::GameObject* GameManager::Player() const {
  return PlayerAktif.empty() ? nullptr : PlayerAktif[0].get();
}

engine::Vec3 GameManager::LevelHeading() const {
  return {0.0f, joystick ? joystick->yRotation : 0.0f, 0.0f};
}

// SanalNesne can also be a placed object that is merely selected, so being set is not enough; the
// tag decides.
bool GameManager::Carrying() const {
  return SanalNesne && SanalNesne->CompareTag(tags::Untagged);
}

void GameManager::StartCarrying() {
  ShowObject(NesneDuzenlemePanel, false);
  ShowObject(NesneBuildPanel, true);
  // A new carry starts out as placeable; NesneUretimOnayla refuses if this has since become false.
  KonumTemizMi = true;
  if (joystick) joystick->NesneDuzenleme = true;
  if (engine::GameObject* player = Player()) {
    player->transform().SetLocalEulerAngles(LevelHeading());
  }
}

void GameManager::StopCarrying() {
  if (engine::GameObject* player = Player()) JoyStickSifirla(player->transform());
  if (joystick) joystick->NesneDuzenleme = false;
  ShowObject(NesneBuildPanel, false);
}

// Items being destroyed can still be children, so they are skipped: four children with one being
// destroyed count as 3. The shelf code relies on this for free room and for the next item's place.
int GameManager::ItemCount(const ObjectRef& section) {
  if (!section) return 0;
  int count = 0;
  for (const engine::Transform* item : section->transform().children()) {
    if (!item->gameObject().destroying()) ++count;
  }
  return count;
}

void GameManager::MagazaNesneUret(int i) {
  SesCal(sounds::Click);
  if (!MarketMi) {
    UyariYazdir("You must be in the market!");
    return;
  }
  if (i < 0 || i >= static_cast<int>(MagazaNesne.size()) ||
      i >= static_cast<int>(NesneFiyatlari.size()) || !MagazaNesne[i]) {
    engine::Log::Warning("No store object of type " + std::to_string(i) + " to build");
    return;
  }
  if (!NesneUretKonum) {
    engine::Log::Error("No carry point to build store objects at");
    return;
  }
  if (Carrying()) {
    NesneYokEt();
    // A carried object with items on it stays; a second one at the same spot would be lost
    // to the layout.
    if (SanalNesne) return;
  }
  if (settings().GetInt(keys::Para) < NesneFiyatlari[i]) {
    ParaYetersiz();
    return;
  }
  ShowObject(TabletPanel, false);
  StartCarrying();
  engine::Transform& carry = NesneUretKonum->transform();
  engine::GameObject& object =
      scene().Instantiate(*MagazaNesne[i], &carry, carry.position(), carry.rotation());
  object.SetTag(tags::Untagged);
  SanalNesne = ObjectRef(object);
  HangiNesne = i;
  // Makes NesneUretimOnayla charge the price of type HangiNesne, and keeps NesneYokEt from
  // refunding or marking the layout for an object that was never placed.
  YeniUrunMu = true;
}

// Takes the bounds of the collider beside the chosen store's MarketKapi and widens them by margin
// on every side: 0 to 10 with a margin of 0.5 becomes -0.5 to 10.5. The result is empty when the
// building, the MarketKapi or its collider is missing, and InsideStore then accepts any finite
// position.
std::optional<engine::Aabb> GameManager::StoreArea(float margin) const {
  const int store = SeciliMagaza();
  if (store >= static_cast<int>(Magazalar.size()) || !Magazalar[store]) return std::nullopt;
  const MarketKapi* interior = Magazalar[store]->GetComponentInChildren<MarketKapi>(true);
  const engine::Collider* zone =
      interior ? interior->gameObject().GetComponent<engine::Collider>() : nullptr;
  if (!zone) return std::nullopt;
  engine::Aabb area = zone->bounds();
  area.min -= margin;
  area.max += margin;
  return area;
}

bool GameManager::InsideStore(engine::Vec3 position) const {
  const std::optional<engine::Aabb> area = StoreArea(0.0f);
  // Contains is false for NaN; the check for infinity matters only without an interior.
  return area ? area->Contains(position) : engine::IsFinite(position);
}

void GameManager::NesneUretimOnayla() {
  // The tests come before the first change, so a refusal leaves the object in hand and the money
  // untouched.
  if (!KonumTemizMi || !Carrying() || !MarketMi ||
      !InsideStore(SanalNesne->transform().position())) {
    UyariYazdir("The object cannot be placed!");
    return;
  }
  const int store = SeciliMagaza();
  if (store < 0 || store >= static_cast<int>(Magazalar.size()) || !Magazalar[store]) {
    engine::Log::Error("No store building " + std::to_string(store) + " to place objects in");
    return;
  }
  if (YeniUrunMu) {
    // The price was tested when the object was chosen; it is paid only now.
    const int price = HangiNesne >= 0 && HangiNesne < static_cast<int>(NesneFiyatlari.size())
                          ? NesneFiyatlari[HangiNesne]
                          : 0;
    AddMoney(-price);
    // Cleared so that lifting and setting down the same object later costs nothing.
    YeniUrunMu = false;
  }
  engine::GameObject& object = *SanalNesne;
  object.SetTag(tags::KayitNesne);
  object.transform().SetParent(&Magazalar[store]->transform(), true);
  ShowPlacementVisual(object, false);
  // The remembered old spot is dropped before the layout is marked changed, so that a save takes
  // the object's new place.
  ForgetMovedObject();
  MarkLayoutChanged();
  StopCarrying();
  SanalNesne = nullptr;
  MusteriKonumlariUret();
}

void GameManager::NesneDondur(int i) {
  if (!Carrying()) return;
  engine::Transform& t = SanalNesne->transform();
  // Multiplied on the right, the turn is about the object's own up axis and adds to the turns
  // before it.
  t.SetRotation(t.rotation() * engine::AngleAxis(static_cast<float>(i), engine::kUp));
}

void GameManager::NesneDuzenle() {
  if (!DukkanDuzenlemeAktif) {
    UyariYazdir("Editing cannot be done when the shop is open!");
    return;
  }
  if (!SanalNesne || Carrying()) return;
  if (!NesneUretKonum) {
    engine::Log::Error("No carry point to move store objects with");
    return;
  }
  StartCarrying();
  engine::GameObject& object = *SanalNesne;
  // Saves made while it is carried keep it where it stood.
  RememberMovedObject(object);
  // Snapped to the carry point: the old turn is lost, the items on its sections come along.
  object.transform().SetParent(&NesneUretKonum->transform(), false);
  object.transform().SetLocalPosition(engine::Vec3(0.0f));
  object.transform().SetLocalRotation(engine::Quat(1.0f, 0.0f, 0.0f, 0.0f));
  ShowPlacementVisual(object, true);
  object.SetTag(tags::Untagged);
}

void GameManager::NesneYokEt() {
  if (!SanalNesne) return;
  // Starts true, so an object without a RafKontrol counts as empty and can be deleted.
  RaflariBos = true;
  if (const RafKontrol* rk = RafKontrolOf(SanalNesne)) {
    for (const ObjectRef& section : rk->Raflar) {
      if (ItemCount(section) > 0) RaflariBos = false;
    }
  }
  if (!RaflariBos) {
    UyariYazdir("Objects with full shelves cannot be deleted!");
    return;
  }
  // Must run while SanalNesne and YeniUrunMu still describe the object, since it reads both.
  NesneFiyatGeriOdeme();
  const bool wasPlaced = !YeniUrunMu;
  ForgetMovedObject();
  scene().Destroy(*SanalNesne);
  SanalNesne = nullptr;
  YeniUrunMu = false;
  if (wasPlaced) MarkLayoutChanged();
  StopCarrying();
  // Rebuilt once the object is gone from the scene.
  Invoke("MusteriKonumlariUret", 0.1f);
}

void GameManager::NesneFiyatGeriOdeme() {
  // Only an object that was paid for, carried out of the store, is refunded.
  if (YeniUrunMu || MarketMi || !SanalNesne) return;
  // The type comes from the digits in the object's name, as HangiNesne may by now hold another
  // type; digits giving 3 pay back NesneFiyatlari[3] in full.
  const std::optional<int> type = engine::DigitsOfName(SanalNesne->name());
  if (!type || *type < 0 || *type >= static_cast<int>(NesneFiyatlari.size())) {
    engine::Log::Warning("No price for store object '" + SanalNesne->name() + "'; no refund");
    return;
  }
  AddMoney(NesneFiyatlari[*type]);
}

}  // namespace game
