// Cargo from payment to the stock room: the countdown, the boxes at the pick-up point, their
// collection, the books of the boxes that give the display capacity and that sales use up, the
// order kept for the next start, and the courier task.

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Services.h"
#include "engine/log/Log.h"
#include "engine/storage/SettingsStore.h"
#include "engine/text/NumberFormat.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Common/SoundSlots.h"
#include "game/Common/Tags.h"
#include "game/GameLevel/GameManager.h"
#include "game/Progress/Keys.h"
#include "game/Progress/SettingChecks.h"
#include "game/Reklam/OdulKurallari.h"
#include "game/Supply/CargoRules.h"
#include "packages/minimap/RouteNavigation.h"

namespace game {

namespace {

constexpr float kPickUpBoxScale = 0.1f;
constexpr float kPickUpBoxStep = 0.03f;
// Boxes 0 to 7 stand in the front row. The later ones go to the back row, which has no limit of
// its own.
constexpr int kFrontRowBoxes = 8;
constexpr char kEntrySeparator = ';';
constexpr int kCourierPay = 250;

// An index outside the list gives an empty reference instead of failing, so a caller has to test
// the result before using it.
ObjectRef PointAt(const ObjectList& points, int index) {
  return index >= 0 && index < static_cast<int>(points.size()) ? points[index] : ObjectRef();
}

// Boxes in stock are counted in the same key family as the stock of goods, under the box's own
// product index.
std::string BoxCountKey() {
  return keys::Family(keys::StokUrun, GameManager::kCargoBoxProduct);
}

// The boxes at a pick-up point: its children still standing.
std::vector<engine::GameObject*> BoxesAt(const ObjectRef& point) {
  std::vector<engine::GameObject*> boxes;
  if (!point) return boxes;
  for (engine::Transform* child : point->transform().children()) {
    // A box already marked for destruction can still hang under the point. Counting it would
    // credit it again or make an emptied point look full.
    if (!child->gameObject().destroying()) boxes.push_back(&child->gameObject());
  }
  return boxes;
}

// The entries of a packed order that name a good; the rest are logged and left out.
std::vector<supply::BoxEntry> ReadEntries(const std::vector<std::string>& texts) {
  std::vector<supply::BoxEntry> entries;
  for (const std::string& text : texts) {
    const std::optional<supply::BoxEntry> entry = supply::ParseEntry(text);
    // Only the indices below kGoodsCount are goods. A higher one would later be credited to a
    // stock key that belongs to no good.
    if (!entry || entry->product >= GameManager::kGoodsCount) {
      engine::Log::Warning("Cargo box entry \"" + text + "\" names no box of a product: skipped");
      continue;
    }
    entries.push_back(*entry);
  }
  return entries;
}

// The pieces are copied, so the result may outlive the text passed in. "a;b" gives "a" and "b",
// and "a;" gives just "a". Two separators in a row give an empty piece, which is left for
// ReadEntries to judge.
std::vector<std::string> SplitEntries(std::string_view joined) {
  std::vector<std::string> texts;
  while (!joined.empty()) {
    // Without a further separator find returns npos, and the minimum turns that into the end of
    // the text. The same guard two lines down keeps remove_prefix within the view.
    const std::size_t end = std::min(joined.find(kEntrySeparator), joined.size());
    texts.emplace_back(joined.substr(0, end));
    joined.remove_prefix(std::min(end + 1, joined.size()));
  }
  return texts;
}

// The recompute flag is passed in because the manager holds it in a member. The other values come
// fresh from the settings, so a change must be written there before the books are read.
supply::BoxBooks ReadBooks(const engine::SettingsStore& s, bool recompute) {
  supply::BoxBooks books;
  books.unitsInBoxes = s.GetInt(keys::KutuUrunAdeti);
  books.boxesInStock = s.GetInt(BoxCountKey());
  books.boxesPlaced = s.GetInt(keys::AktifKutuAdet);
  books.capacity = s.GetFloat(keys::KutuUrunBolum);
  books.unitsSold = s.GetInt(keys::SatilanUrunAdet);
  books.recompute = recompute;
  return books;
}

// The recompute flag is not written here. A caller that changes the books hands it to
// SetCapacityRecompute as well.
void WriteBooks(engine::SettingsStore& s, const supply::BoxBooks& books) {
  s.SetInt(keys::KutuUrunAdeti, books.unitsInBoxes);
  s.SetInt(BoxCountKey(), books.boxesInStock);
  s.SetInt(keys::AktifKutuAdet, books.boxesPlaced);
  s.SetFloat(keys::KutuUrunBolum, books.capacity);
  s.SetInt(keys::SatilanUrunAdet, books.unitsSold);
}

}  // namespace

DK_REFLECT_PART(GameManager, Cargo) {
  DK_OP(KargoKutuYerlestir);
  DK_OP(KutuKargoBeklet);
  DK_OP(KargoTopla);
  DK_OP(KargoKutuSil);
  DK_OP(UrunSatildi);
  DK_OP(KargoParkGorevBaslat);
  DK_OP(KargoTeslim);
  DK_FIELD(KargoParkKonumlar);
  DK_FIELD(TeslimKonum);
  DK_FIELD(GeciciKUA);
  DK_FIELD(HangiKonum);
  DK_FIELD(BekleyenKargoVar);
  DK_FIELD(KargoGorevVar);
  DK_FIELD(CargoKutular);
  DK_FIELD(SonKutu);
  DK_FIELD(mapnav);
}

// The member and its saved copy change together here, so that they agree after a restart. Set the
// flag through this method and not directly.
void GameManager::SetCapacityRecompute(bool recompute) {
  SonKutuUrunBool = recompute;
  settings().SetInt(keys::SonKutuUrunBool, recompute ? 1 : 0);
}

// The result is an index into TeslimKonumlar: the wholesaler has a fixed place, a store order uses
// the number of the selected store.
int GameManager::SiparisKonumu() const {
  return ToptanciMi ? kToptanciKonum : SeciliMagaza();
}

// Marks the order as pending and fixes its pick-up point, then counts down on the panel. It lays
// out no boxes itself: KutuKargoBeklet does that and depends on both values set here.
engine::Routine GameManager::KargoSayac(bool ToptanMi, int kalan) {
  BekleyenKargoVar = true;
  TeslimKonum = PointAt(TeslimKonumlar, SiparisKonumu());
  // A wholesale order has no countdown, so the panel and the saved seconds stay untouched.
  if (ToptanMi) co_return;
  ShowObject(KargoSurePanel, true);
  // Zero is shown for a second too: from 3 the text runs 3, 2, 1, 0 and turns to X after about
  // four seconds. The saved value stops at 1, and KutuKargoBeklet writes the 0 once the boxes
  // stand.
  for (int counter = kalan; counter >= 0; --counter) {
    if (KargoSureText) KargoSureText->SetText(std::to_string(counter));
    // The seconds left go to the settings so that a restart resumes the countdown.
    if (counter > 0) settings().SetInt(keys::BekleyenKargoSure, counter);
    co_await engine::WaitForSeconds{1.0f};
  }
  if (KargoSureText) KargoSureText->SetText("X");
}

// Turns the entries in CargoKutular into box objects under TeslimKonum. The order stays pending
// afterwards, and stock is credited only when KargoTopla runs.
void GameManager::KutuKargoBeklet() {
  if (!BekleyenKargoVar) return;  // nothing on its way
  const engine::Template* box =
      kCargoBoxProduct < static_cast<int>(Urunler.size()) ? Urunler[kCargoBoxProduct] : nullptr;
  if (!TeslimKonum || !box) {
    engine::Log::Error("No pick-up point or cargo box template: the boxes cannot be laid out");
    return;
  }
  engine::Transform& point = TeslimKonum->transform();
  int made = 0;
  int backRow = 0;
  for (const supply::BoxEntry& entry : ReadEntries(CargoKutular)) {
    // Several entries may share one box, which gets one object. Box numbers 0, 0, 1 make two
    // objects: the second 0 is below made, which is 1 by then. This relies on numbers that rise
    // from 0 without gaps.
    if (entry.box < made) continue;
    engine::GameObject& object = scene().Instantiate(*box, &point);
    object.transform().SetLocalRotation(engine::Quat(1.0f, 0.0f, 0.0f, 0.0f));
    // Untagged, it counts as no box standing on a stock rack.
    object.SetTag(tags::Untagged);
    object.transform().SetLocalScale(engine::Vec3(kPickUpBoxScale));
    const bool front = made <= kFrontRowBoxes - 1;
    // The position counts along the box's own row. The third box (made 2) stands at -0.06 in
    // front, and the ninth (made 8) starts the back row at 0, because backRow advances only for
    // boxes behind.
    const float along = -kPickUpBoxStep * static_cast<float>(front ? made : backRow++);
    object.transform().SetLocalPosition({along, 0.0f, front ? kPickUpBoxStep : -kPickUpBoxStep});
    ++made;
  }
  // With 0 saved, a restart before collection lays the boxes out at once instead of counting down
  // again.
  settings().SetInt(keys::BekleyenKargoSure, 0);
}

// Moves a delivered order into stock. The boxes standing at a point prove the delivery, so a call
// during the countdown changes nothing and can be repeated.
void GameManager::KargoTopla() {
  if (!BekleyenKargoVar) return;  // a delivery is credited once
  const ObjectRef wholesaler = PointAt(TeslimKonumlar, kToptanciKonum);
  // The point is chosen by where boxes stand, not by TeslimKonum: the wholesaler's comes first,
  // the selected store's only if that one is empty.
  const ObjectRef spot =
      BoxesAt(wholesaler).empty() ? PointAt(TeslimKonumlar, SeciliMagaza()) : wholesaler;
  const std::vector<engine::GameObject*> boxes = BoxesAt(spot);
  if (boxes.empty()) return;  // still on its way: nothing to collect yet
  engine::SettingsStore& s = settings();
  for (const supply::BoxEntry& entry : ReadEntries(CargoKutular)) {
    const std::string key = keys::Family(keys::StokUrun, entry.product);
    // An entry credits its own product. The addition saturates, so a huge stock stays at the limit
    // instead of wrapping to a negative number.
    s.SetInt(key, SaturatingAdd(s.GetInt(key), entry.quantity));
  }
  s.SetInt(keys::KutuUrunAdeti, SaturatingAdd(s.GetInt(keys::KutuUrunAdeti), GeciciKUA));
  // The boxes are counted as objects, not as entries, since one box can hold several products.
  s.SetInt(BoxCountKey(), SaturatingAdd(s.GetInt(BoxCountKey()), static_cast<int>(boxes.size())));
  SetCapacityRecompute(true);
  BekleyenKargoVar = false;
  for (engine::GameObject* box : boxes) scene().Destroy(*box);
  // Written in the same frame as the stock, so one settings commit holds both.
  BekleyenKargoSil();
  ShowObject(KargoSurePanel, false);
}

// Writes back only the two values stored below and the flag. The other books are read because
// PlaceBox takes the whole set.
void GameManager::KargoKutuYerlestir(int i) {
  supply::BoxBooks books = ReadBooks(settings(), SonKutuUrunBool);
  supply::PlaceBox(books, i);
  SetCapacityRecompute(books.recompute);
  settings().SetInt(keys::AktifKutuAdet, books.boxesPlaced);
  settings().SetFloat(keys::KutuUrunBolum, books.capacity);
}

// Charges the booked sales against the boxes on the racks and removes those used up. Boxes at a
// pick-up point are untagged, so the search does not find them.
void GameManager::KargoKutuSil() {
  supply::BoxBooks books = ReadBooks(settings(), SonKutuUrunBool);
  SonKutu.clear();
  // The scene is searched only when a box is due to go. Otherwise SonKutu stays empty and
  // ChargeSales is told that no box is available.
  if (supply::BoxUsedUp(books)) {
    for (engine::GameObject* box : scene().FindGameObjectsWithTag(tags::KargoKutu)) {
      SonKutu.emplace_back(box);
    }
  }
  // The number of boxes found is passed along because the loop below takes that many from the back
  // of SonKutu. The result must not exceed it.
  const int used = supply::ChargeSales(books, static_cast<int>(SonKutu.size()));
  for (int n = 0; n < used; ++n) {
    scene().Destroy(*SonKutu.back());
    SonKutu.pop_back();
  }
  if (used > 0) MarkLayoutChanged();
  SetCapacityRecompute(books.recompute);
  WriteBooks(settings(), books);
}

void GameManager::UrunSatildi(int i) {
  if (i < 0) {
    engine::Log::Warning("Cannot book " + std::to_string(i) + " units as sold");
    return;
  }
  engine::SettingsStore& s = settings();
  s.SetInt(keys::SatilanUrunAdet, SaturatingAdd(s.GetInt(keys::SatilanUrunAdet), i));
  // The count on display stops at 0: with 3 on display and 5 sold it becomes 0, not -2.
  s.SetInt(keys::AktifUrunAdet, std::max(0, s.GetInt(keys::AktifUrunAdet) - i));
  // Comes last because it reads the units sold back from the settings.
  KargoKutuSil();
}

// Works as a switch: a call without a running task starts one at a random spot, and a call during
// a task cancels it.
void GameManager::KargoParkGorevBaslat(ObjectRef UnlemObj) {
  const int spots = static_cast<int>(KargoParkKonumlar.size());
  if (spots == 0) {
    engine::Log::Warning("No parking spots for a courier task");
    return;
  }
  if (KargoGorevVar) {
    KargoGorevVar = false;
    // The spot is checked against the list again, since HangiKonum is a stored field and the list
    // may not cover it.
    if (HangiKonum >= 0 && HangiKonum < spots) ShowObject(KargoParkKonumlar[HangiKonum], false);
    if (targeticon) targeticon->SetEnabled(false);
    if (mapnav) mapnav->RouteOff();
  } else {
    KargoGorevVar = true;
    HangiKonum = random().Range(0, spots);
    ShowObject(KargoParkKonumlar[HangiKonum], true);
    if (targeticon) targeticon->SetEnabled(true);
    if (mapnav) mapnav->SetDestination(HangiKonum);
  }
  ShowObject(UnlemObj, KargoGorevVar);
  // Kept so that KargoTeslim, which gets no argument, can hide the same indicator.
  gorevGostergesi_ = UnlemObj;
}

void GameManager::KargoTeslim() {
  ReklamBannerGoster();
  if (mapnav) mapnav->RouteOff();
  KargoGorevVar = false;
  if (targeticon) targeticon->SetEnabled(false);
  // The indicator goes with the task it showed.
  ShowObject(gorevGostergesi_, false);
  SesCal(sounds::MoneyReceived);
  settings().SetInt(keys::HangiOdul, odul::Kargo);
  if (KargoReklamText) KargoReklamText->SetText("4.000");
  ShowObject(KargoPanel, true);
  // The pay is added before the total is read below, so the text includes it.
  AddMoney(kCourierPay);
  if (KargoTotalParaText) {
    KargoTotalParaText->SetText(
        engine::FormatN0(settings().GetInt(keys::Para), *services().culture));
  }
}

// Packs the order into one text that SplitEntries can take apart, so an entry must not contain the
// separator. An empty list saves an empty text, which BekleyenKargoYukle reads as no order.
void GameManager::BekleyenKargoKaydet(int konum, int saniye) {
  std::string joined;
  for (const std::string& entry : CargoKutular) {
    if (!joined.empty()) joined += kEntrySeparator;
    joined += entry;
  }
  engine::SettingsStore& s = settings();
  s.SetString(keys::BekleyenKargoKutular, joined);
  s.SetInt(keys::BekleyenKargoUrunAdet, GeciciKUA);
  s.SetInt(keys::BekleyenKargoKonum, konum);
  s.SetInt(keys::BekleyenKargoSure, saniye);
}

void GameManager::BekleyenKargoSil() {
  engine::SettingsStore& s = settings();
  s.SetString(keys::BekleyenKargoKutular, "");
  s.SetInt(keys::BekleyenKargoUrunAdet, 0);
  s.SetInt(keys::BekleyenKargoKonum, 0);
  s.SetInt(keys::BekleyenKargoSure, 0);
}

// Rebuilds the pending order from the settings and takes it up where it stopped: with the
// countdown, or directly with the boxes.
void GameManager::BekleyenKargoYukle() {
  engine::SettingsStore& s = settings();
  const std::string joined = s.GetString(keys::BekleyenKargoKutular);
  if (joined.empty()) return;
  const std::vector<std::string> texts = SplitEntries(joined);
  const std::vector<supply::BoxEntry> entries = ReadEntries(texts);
  if (entries.empty()) {
    engine::Log::Error("The order under way could not be read (\"" + joined + "\"): dropped");
    // Clearing the record keeps the same unreadable order from being reported at the next load.
    BekleyenKargoSil();
    return;
  }
  CargoKutular.clear();
  int units = 0;
  for (const supply::BoxEntry& entry : entries) {
    CargoKutular.push_back(supply::FormatEntry(entry));
    // The units are summed again from the readable entries. If 30 were saved but the boxes hold 12
    // and 10, GeciciKUA becomes 22, so the total matches what KargoTopla credits by product.
    units = SaturatingAdd(units, entry.quantity);
  }
  GeciciKUA = s.GetInt(keys::BekleyenKargoUrunAdet);
  if (GeciciKUA != units) {
    engine::Log::Warning("The order under way holds " + std::to_string(units) + " units, not " +
                         std::to_string(GeciciKUA) + ": its boxes are counted");
    GeciciKUA = units;
  }
  // A store order comes to the store the player runs now.
  const int saved = s.GetInt(keys::BekleyenKargoKonum);
  const int point = saved == kToptanciKonum ? kToptanciKonum : SeciliMagaza();
  const int seconds = std::clamp(s.GetInt(keys::BekleyenKargoSure), 0, kKargoSuresi);
  // Saved again at once, because dropped entries, a corrected total or another store may have
  // changed the record.
  BekleyenKargoKaydet(point, point == kToptanciKonum ? 0 : seconds);
  BekleyenKargoVar = true;
  TeslimKonum = PointAt(TeslimKonumlar, point);
  engine::Log::Info("The order under way is back: " + std::to_string(units) + " units for " +
                    "TeslimKonumlar[" + std::to_string(point) + "]");
  if (point != kToptanciKonum && seconds > 0) {
    StartRoutine(KargoSayac(false, seconds));
    // The boxes arrive through this timer, not through the countdown routine, so both have to
    // start from the same number of seconds.
    Invoke("KutuKargoBeklet", static_cast<float>(seconds));
    return;
  }
  if (point != kToptanciKonum) {
    ShowObject(KargoSurePanel, true);
    if (KargoSureText) KargoSureText->SetText("X");
  }
  // Runs last because it needs BekleyenKargoVar and TeslimKonum, which are set above.
  KutuKargoBeklet();
}

}  // namespace game
