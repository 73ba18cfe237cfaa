// Customers: the target points rebuilt from the placed objects, the day's spawning and the
// one-for-one replacement of those who leave, what a customer takes from a shelf, and the
// advertising that raises the day's quota.

#include <algorithm>
#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/log/Log.h"
#include "engine/storage/SettingsStore.h"
#include "engine/text/NameDigits.h"
#include "engine/ui/Text.h"
#include "game/Common/StoreObjectChildren.h"
#include "game/Common/Tags.h"
#include "game/Customers/CustomerRoute.h"
#include "game/Customers/MusteriKontrol.h"
#include "game/Customers/MusteriSpawner.h"
#include "game/Customers/StoreFloor.h"
#include "game/GameLevel/GameManager.h"
#include "game/GameLevel/RafKontrol.h"
#include "game/Progress/Keys.h"

namespace game {

namespace {

constexpr int kStartOfDay = 5;  // spawn attempts when the shop opens
constexpr int kBatchReset = 5;  // MusteriAdet is set back to 0 at this count
constexpr int kSpawnGapMin = 2;
constexpr int kSpawnGapMax = 19;
constexpr float kItemLeaves = 1.0f;  // a product taken stays in sight this long

// Range leaves out its upper bound, hence the + 1: the gap is a whole number of seconds from 2 to
// 19.
float SpawnGap(engine::Random& random) {
  return static_cast<float>(random.Range(kSpawnGapMin, kSpawnGapMax + 1));
}

void Remark(MusteriKontrol& customer, const std::string& text) {
  if (customer.MusteriText) customer.MusteriText->SetText(text);
}

// The stock list's line p holds the product's name at child 1.
std::string ProductName(const ObjectRef& stockList, int p) {
  // The cast also covers a negative index: it becomes a huge unsigned number and fails the
  // comparison.
  if (!stockList || static_cast<std::size_t>(p) >= stockList->transform().childCount()) return {};
  engine::GameObject& line = stockList->child(static_cast<std::size_t>(p));
  if (line.transform().childCount() < 2) return {};
  const auto* name = line.child(1).GetComponent<engine::Text>();
  return name ? name->plainText() : std::string();
}

// The item is taken by value, so the routine keeps its own reference through the wait. The manager
// is only referenced and has to outlive the routine.
engine::Routine RemoveTaken(GameManager& manager, ObjectRef item, float seconds) {
  co_await engine::WaitForSeconds{seconds};
  // The item may have gone by other means during the wait, and then nothing is left to remove.
  if (!item) co_return;
  manager.scene().Destroy(*item);
  manager.MarkLayoutChanged();
}

}  // namespace

DK_REFLECT_PART(GameManager, Customers) {
  DK_OP(MusteriKonumlariUret);
  DK_OP(MusteriReklamBuy);
  DK_OP(MusteriUretSpawner);
  DK_OP(MusteriAzaltSpawner);
  DK_FIELD(ReklamVermeFiyat);
  DK_FIELD(ReklamAlButonlar);
  DK_FIELD(TotalEffectText);
}

// Builds both target lists from scratch, so it can be called again after the layout changes. An
// object that is skipped below offers customers no target.
void GameManager::MusteriKonumlariUret() {
  StoreFloor::RebuildAll(scene());  // customers find their way on the new layout
  MagazaObjeler.clear();
  for (engine::GameObject* object : scene().FindGameObjectsWithTag(tags::KayitNesne)) {
    MagazaObjeler.emplace_back(object);
  }
  VitrinObjelerKonum.clear();
  KasaObjelerKonum.clear();
  for (const ObjectRef& object : MagazaObjeler) {
    const RafKontrol* rk = RafKontrolOf(object);
    if (!rk) {
      engine::Log::Warning("Store object '" + object->name() + "' has no shelf control");
      continue;
    }
    // Stock racks and fixtures are no customer's target.
    if (!rk->KasaMi && (rk->StokDepoMu || rk->FashionMu)) continue;
    // The target is addressed by its index, so the object needs at least one child more than that
    // index.
    if (object->transform().childCount() <= children::CustomerTarget) {
      engine::Log::Warning("Store object '" + object->name() + "' has no customer target point");
      continue;
    }
    ObjectList& targets = rk->KasaMi ? KasaObjelerKonum : VitrinObjelerKonum;
    targets.emplace_back(object->child(children::CustomerTarget));
  }
}

// Buys an advertisement once and for good. The checks run before any money moves, so a refused
// purchase leaves the settings as they were.
void GameManager::MusteriReklamBuy(int i) {
  if (i < 0 || i >= static_cast<int>(ReklamEffectleri.size())) {
    engine::Log::Warning("No advertisement " + std::to_string(i) + " to buy");
    return;
  }
  engine::SettingsStore& s = settings();
  const std::string bought = keys::Family(keys::MusteriReklamBuyKilit, i);
  if (s.GetInt(bought) == 1) {
    engine::Log::Warning("Advertisement " + std::to_string(i) + " was bought already");
    return;
  }
  ReklamVermeFiyat = ReklamVermeFiyati(i);
  // Too little money ends the call without a log entry. ReklamVermeFiyat already holds the price
  // asked for by then.
  if (s.GetInt(keys::Para) < ReklamVermeFiyat) return;
  AddMoney(-ReklamVermeFiyat);
  s.SetInt(keys::MusteriReklam,
           s.GetInt(keys::MusteriReklam) + ReklamEffectleri[static_cast<std::size_t>(i)]);
  // This mark makes a second purchase fail the check above, so the effect is added to the quota
  // bonus once.
  s.SetInt(bought, 1);
  IlanKilitAyarla();
  ParaYazdir();
}

// Counts on from MusteriKota: a fresh day gives five attempts, and a day that already counts 3
// gives two more. The loop has its own counter, so it ends even when an attempt spawns nobody.
engine::Routine GameManager::MusteriSiraliUretSpawner() {
  for (int started = MusteriKota; started < kStartOfDay; ++started) {
    MusteriUretSpawner();
    co_await engine::WaitForSeconds{SpawnGap(random())};
  }
}

void GameManager::MusteriUretSpawner() {
  // Delayed calls can arrive after the shop has closed. They must neither spawn a customer nor use
  // up quota.
  if (!DukkanAcikMi) return;
  ++MusteriKota;
  if (musteriSpawner) {
    musteriSpawner->MusteriUret();
  } else {
    engine::Log::Warning("The selected store has no customer spawner");
  }
}

// Called for a customer who leaves. It either schedules one replacement or, when no more are due
// and the store is empty, ends the day.
void GameManager::MusteriAzaltSpawner() {
  MusteriSpawner* spawner = musteriSpawner.get();
  if (!spawner) {
    engine::Log::Warning("A customer left, but the selected store has no customer spawner");
    return;
  }
  if (spawner->UretilenMusteriSayac <= 0) {
    engine::Log::Warning("A customer left, but none was counted in the store");
  } else {
    --spawner->UretilenMusteriSayac;
  }
  // With a quota of 10, a customer who leaves at MusteriKota 7 is replaced, and one who leaves at
  // 10 is not. A closed shop replaces nobody.
  if (MusteriKota < MusteriUretilicek && DukkanAcikMi) {
    if (spawner->MusteriAdet == kBatchReset) spawner->MusteriAdet = 0;
    Invoke("MusteriUretSpawner", SpawnGap(random()));
    return;
  }
  // Others are still inside, so the day ends only with the last of them.
  if (spawner->UretilenMusteriSayac != 0) return;
  // The day is over.
  ReklamBannerGoster();
  ShowObject(FinishPanel, true);
  // Cleared before the lock display is refreshed, and it also stops spawn calls that are still
  // waiting.
  DukkanAcikMi = false;
  DukkanKilitGoster();
  StartRoutine(FinishParaYazdir());
}

// Lets a customer take up to two items from the end of each section, puts their product numbers in
// the customer's bag list and returns how many were taken. Invalid calls return 0 and change
// nothing.
int GameManager::MusteriUrunAl(engine::GameObject* HangiVitrin, MusteriKontrol* musteriKontrol) {
  if (!HangiVitrin || !musteriKontrol) {
    engine::Log::Warning("A customer took products with no shelf or no customer");
    return 0;
  }
  if (HangiVitrin == StokSanalNesne.get()) {
    Remark(*musteriKontrol, "Release the shelves, please.");
    return 0;
  }
  const RafKontrol* rk = RafKontrolOf(ObjectRef(HangiVitrin));
  if (!rk) {
    engine::Log::Warning("Store object '" + HangiVitrin->name() + "' has no shelves to take from");
    return 0;
  }
  engine::SettingsStore& s = settings();
  int taken = 0;
  for (const ObjectRef& section : rk->Raflar) {
    const int c = ItemCount(section);
    if (c == 0) continue;
    // With 5 items the draw gives 3, 4 or 5, so the loop visits two, one or no items. With a
    // single item it gives 0 or 1. The lower bound of 0 keeps short sections in range.
    const int lowest = random().Range(std::max(0, c - 2), c + 1);
    for (int position = c - 1; position >= lowest; --position) {
      engine::GameObject& item = section->child(static_cast<std::size_t>(position));
      // The product number is read from the digits in the item's name, so renaming an item changes
      // what it counts as.
      const std::optional<int> product = engine::DigitsOfName(item.name());
      if (!product || *product < 0 || *product >= static_cast<int>(UrunAlisFiyatlar.size())) {
        engine::Log::Warning("Product item '" + item.name() +
                             "' names no product; it stays on the shelf");
        continue;
      }
      const int p = *product;
      const float sale = s.GetFloat(keys::Family(keys::SatisFiyatUrun, p));
      if (!customer_route::PriceAccepted(sale, UrunAlisFiyatlar[static_cast<std::size_t>(p)],
                                         UrunFiyatCarpan)) {
        Remark(*musteriKontrol, ProductName(StokDepoPanel, p) + " Products are expensive!");
        // A refused item stays on the shelf and does not count as taken, but the next one is still
        // tried.
        continue;
      }
      musteriKontrol->PosetUrun.push_back(p);
      // The item is destroyed only after the delay, so the positions of the remaining children do
      // not shift while this loop runs.
      StartRoutine(RemoveTaken(*this, ObjectRef(item), kItemLeaves));
      ++taken;
    }
  }
  // Booked once for all sections, and before the text is built, because the booking lowers
  // AktifUrunAdet and can change the capacity shown next to it.
  if (taken > 0) UrunSatildi(taken);
  const std::string fill =
      std::to_string(s.GetInt(keys::AktifUrunAdet)) + "/" + std::to_string(DisplayCapacity());
  if (StokKapText) StokKapText->SetText(fill);
  if (KasaStokKapText) KasaStokKapText->SetText(fill);
  return taken;
}

}  // namespace game
