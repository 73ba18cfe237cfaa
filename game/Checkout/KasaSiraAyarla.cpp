/*
 * Runs the queue at one checkout register, from a customer's arrival to payment and the next
 * customer's turn. A customer that touches the trigger joins KasaMusteriler and gets a slot; at
 * slot 0 its products go on the counter, and either a cashier or the player's buttons lead to
 * KartAc, which shows the payment. MusteriDevam then marks the customer paid, sends it off and
 * starts MusteriSirala, which moves the rest up and serves the next one. The steps are routines
 * that can overlap, so they look up First again after waits and rely on OdediMi to tell who still
 * has to pay.
 */
#include "game/Checkout/KasaSiraAyarla.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Services.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider.h"
#include "engine/render/Animator.h"
#include "engine/storage/SettingsStore.h"
#include "engine/ui/Text.h"
#include "game/Checkout/PaymentRules.h"
#include "game/Common/Tags.h"
#include "game/Customers/MusteriKontrol.h"
#include "game/GameLevel/GameManager.h"
#include "game/GameLevel/RafKontrol.h"
#include "game/GameLevel/StoreObjectParts.h"
#include "game/Pedestrians/MoveStatePose.h"
#include "game/Pedestrians/Pedestrian.h"
#include "game/Progress/Keys.h"
#include "game/Progress/SettingChecks.h"

namespace game {

DK_REFLECT(KasaSiraAyarla) {
  DK_FIELD(MusteriSayac);
  DK_FIELD(HangiOdeme);
  DK_FIELD(gameManager);
  DK_FIELD(rafKontrol);
  DK_FIELD(PriceText);
  DK_FIELD(KasaMusteriler);
  // KasaTemizle and KartAc are also named as strings in the Invoke and CancelInvoke calls below,
  // so a rename has to reach those too.
  DK_OP(KasaTemizle);
  DK_OP(KartAc);
  DK_OP(KartKapat);
}

namespace {

constexpr float kSettleSeconds = 0.01f;  // an arrival is placed this long after it touches
constexpr float kLeaveDelay = 0.5f;
constexpr float kLeaveWalkSpeed = 1.3f;
constexpr float kLeaveRotationSpeed = 10.0f;
constexpr float kMoveUpPause = 1.0f;
constexpr float kMoveUpStep = 1.0f;  // one slot at kMoveUpSpeed
constexpr float kMoveUpSpeed = 0.7f;
constexpr float kShowPaymentDelay = 0.5f;
constexpr float kCashierScanDelay = 1.0f;  // from the products on the counter to the scan
constexpr float kCashierStep = 1.0f;       // taking the card or cash, then booking it
// Tolerance for float rounding when a position is compared with a slot.
constexpr float kInSlot = 1e-3f;

void SetMoveState(engine::GameObject& customer, MoveState state) {
  auto* walker = customer.GetComponent<Pedestrian>();
  if (walker && walker->anim)
    walker->anim->SetInteger(kMoveStateParameter, static_cast<int>(state));
}

}  // namespace

// The line runs along the register's local -X axis, with slot 0 at its origin. SlotBehindLine
// inverts this formula, so the two must change together.
engine::Vec3 KasaSiraAyarla::SlotPosition(int slot) {
  return {-kSlotSpacing * static_cast<float>(slot), 0.0f, 0.0f};
}

engine::Quat KasaSiraAyarla::SlotRotation(int slot) {
  // Slot 0 faces the counter; the others face along the line toward it (+X).
  return slot == 0 ? engine::Quat(1.0f, 0.0f, 0.0f, 0.0f) : engine::AngleAxis(90.0f, engine::kUp);
}

// A manager that is already set is kept. Clearing the counter removes products that were on it
// before the first customer.
void KasaSiraAyarla::Start() {
  if (!gameManager)
    gameManager = engine::Ref<GameManager>(scene().FindObjectOfType<GameManager>(true));
  KasaTemizle();
}

void KasaSiraAyarla::OnTriggerEnter(engine::Collider& other) {
  engine::GameObject& customer = other.gameObject();
  if (!customer.CompareTag(tags::Musteri)) return;
  const auto* walker = customer.GetComponent<Pedestrian>();
  // Customers that merely pass through the trigger are ignored: the walker must be heading for
  // this very register.
  if (!walker || walker->target.get() != &gameObject()) return;
  StartRoutine(PozisyonAyarla(engine::Ref<engine::GameObject>(customer)));
}

namespace {

bool HasPaid(const engine::GameObject& customer) {
  // A customer without a MusteriKontrol counts as not paid, so it keeps its place in the line.
  const auto* mk = customer.GetComponent<MusteriKontrol>();
  return mk && mk->OdediMi;
}

}  // namespace

engine::GameObject* KasaSiraAyarla::First() const {
  // A customer that has paid stays first until the line moves up, but is walking off: the
  // next payment is the next customer's.
  for (const auto& entry : KasaMusteriler) {
    if (entry && !HasPaid(*entry)) return entry.get();
  }
  return nullptr;
}

// Works from where customers stand, not from how many there are. One standing in slot 1 gives
// ceil(1 - 0.001) + 1 = 2. One still walking at 1.4 slots gives ceil(1.399) + 1 = 3, so the
// arrival does not land on it. With nobody left to pay the result is 0.
int KasaSiraAyarla::SlotBehindLine(const engine::GameObject& arriving) const {
  int slot = 0;
  for (const auto& entry : KasaMusteriler) {
    engine::GameObject* customer = entry.get();
    // The arrival is already in the list and parented here when this runs, so it has to be left
    // out or it would queue behind itself.
    if (!customer || customer == &arriving || customer->transform().parent() != &transform()) {
      continue;
    }
    if (HasPaid(*customer)) continue;
    const float along = -customer->transform().localPosition().x / kSlotSpacing;
    slot = std::max(slot, static_cast<int>(std::ceil(along - kInSlot)) + 1);
  }
  return slot;
}

void KasaSiraAyarla::PlaceInSlot(engine::GameObject& customer, int slot) {
  customer.transform().SetLocalPosition(SlotPosition(slot));
  customer.transform().SetLocalRotation(SlotRotation(slot));
}

engine::Routine KasaSiraAyarla::PozisyonAyarla(engine::Ref<engine::GameObject> Musteri) {
  // Joins the list before the wait, so OnApplicationQuit counts this customer even if it has not
  // been placed yet.
  KasaMusteriler.push_back(Musteri);
  // Slot positions are local to the register, so the customer must be its child before
  // PlaceInSlot.
  Musteri->transform().SetParent(&transform(), true);
  co_await engine::WaitForSeconds{kSettleSeconds};
  // The customer may be destroyed during the wait. Its empty entry stays in the list until the
  // next MusteriSirala removes it.
  if (!Musteri) co_return;
  // Not MusteriSayac: while the line moves up that is the slot being filled, so an arrival
  // then would share it. Behind everyone standing is free, and the move-up walks it on.
  const int slot = SlotBehindLine(*Musteri);
  PlaceInSlot(*Musteri, slot);
  // An arrival can get slot 0 while a paid customer is still walking off; it is then served at
  // once, without waiting for the move-up.
  if (slot == 0) KasayaUrunKoy(Musteri->GetComponent<MusteriKontrol>());
  // While a move-up runs, MusteriSirala writes MusteriSayac itself, and a value set here would
  // clash with it.
  if (movesUnderWay_ == 0) MusteriSayac = slot + 1;
  if (rafKontrol) rafKontrol->KasadaMusteriVarMi = !KasaMusteriler.empty();
}

// Counts the whole bag as sold but shows each product once: a bag of 4, 4, 7 adds 3 to
// SatilanUrunAdet and puts two items on the counter, in order of first appearance and up to
// kCounterProducts.
void KasaSiraAyarla::KasayaUrunKoy(MusteriKontrol* musteriKontrol) {
  GameManager* manager = gameManager.get();
  if (!musteriKontrol || !manager) return;
  const std::vector<int>& bag = musteriKontrol->PosetUrun;
  manager->SatilanUrunAdet = SaturatingAdd(manager->SatilanUrunAdet, static_cast<int>(bag.size()));
  std::vector<int> shown;
  for (const int product : bag) {
    if (std::find(shown.begin(), shown.end(), product) == shown.end()) shown.push_back(product);
  }
  engine::GameObject* counter =
      rafKontrol && !rafKontrol->Raflar.empty() ? rafKontrol->Raflar[0].get() : nullptr;
  // A missing counter costs only the display; the scan and payment below still go ahead, so the
  // line does not stall.
  if (!counter) {
    engine::Log::Warning("The register " + gameObject().name() +
                         " has no counter to show products on");
  }
  for (int k = 0; counter && k < std::min<int>(kCounterProducts, static_cast<int>(shown.size()));
       ++k) {
    const int product = shown[static_cast<std::size_t>(k)];
    if (product < 0 || product >= static_cast<int>(manager->Urunler.size()) ||
        !manager->Urunler[static_cast<std::size_t>(product)]) {
      engine::Log::Warning("No product template " + std::to_string(product) + " for the counter");
      // The position follows k, so a skipped product leaves a gap and the others keep their
      // places.
      continue;
    }
    engine::GameObject& item = scene().Instantiate(
        *manager->Urunler[static_cast<std::size_t>(product)], &counter->transform());
    item.transform().SetLocalPosition({kCounterSpacing * static_cast<float>(k), 0.0f, 0.0f});
    item.transform().SetLocalRotation(engine::AngleAxis(90.0f, engine::kUp));
  }
  if (HasCashier()) {
    // The cashier scans and asks for payment.
    Invoke("KasaTemizle", kCashierScanDelay);
    Invoke("KartAc", kCashierScanDelay);
  } else if (ArrangedHere() && manager->UrunOkutBtn) {
    manager->UrunOkutBtn->SetActive(true);
  }
}

// True when the register's parent is the object StokSanalNesne refers to. KartGoster uses this to
// decide whether the manager's shared payment panel belongs to this register.
bool KasaSiraAyarla::ArrangedHere() const {
  const GameManager* manager = gameManager.get();
  return manager && manager->StokSanalNesne && transform().parent() &&
         manager->StokSanalNesne.get() == &transform().parent()->gameObject();
}

bool KasaSiraAyarla::HasCashier() const {
  return rafKontrol && rafKontrol->KasiyerVarMi;
}

// Sale prices are read from the settings on each call, so the amount follows the prices stored at
// that moment. The list is sized by UrunAlisFiyatlar, so index i means the same product in both.
// Without a manager the amount is 0.
float KasaSiraAyarla::PosetHesapla(const std::vector<int>& PosetUrun) const {
  const GameManager* manager = gameManager.get();
  if (!manager) return 0.0f;
  std::vector<float> sale(manager->UrunAlisFiyatlar.size());
  for (std::size_t i = 0; i < sale.size(); ++i) {
    sale[i] =
        services().settings->GetFloat(keys::Family(keys::SatisFiyatUrun, static_cast<int>(i)));
  }
  return checkout::AmountDue(PosetUrun,
                             {sale, manager->UrunAlisFiyatlar, manager->UrunFiyatCarpan});
}

// Destroys every child of the counter, so nothing permanent may be parented there. Without a
// counter it does nothing.
void KasaSiraAyarla::KasaTemizle() {
  if (!rafKontrol || rafKontrol->Raflar.empty() || !rafKontrol->Raflar[0]) return;
  engine::Transform& counter = rafKontrol->Raflar[0]->transform();
  for (engine::Transform* item : counter.children()) scene().Destroy(item->gameObject());
}

engine::Routine KasaSiraAyarla::MusteriDevam(float tutar) {
  GameManager* manager = gameManager.get();
  // A count and not a flag, because the next customer can pay while an earlier move-up still runs.
  // MusteriSirala takes it down again at its end, so each increment needs that routine to finish.
  ++movesUnderWay_;
  if (manager) {
    manager->KazanilanPara = SaturatingAdd(manager->KazanilanPara, checkout::BookedMoney(tutar));
    if (!HasCashier() && manager->KasaCloseBtn) {
      manager->KasaCloseBtn->SetActive(true);
    }
  }
  if (PriceText) PriceText->SetText("");
  // Must be read before OdediMi is set, since First skips customers that have paid and would then
  // return the next one.
  const engine::Ref<engine::GameObject> leaving(First());
  if (leaving) {
    // Paid: the quitting credit leaves it out from now on.
    if (auto* mk = leaving->GetComponent<MusteriKontrol>()) mk->OdediMi = true;
    SetMoveState(*leaving, MoveState::Standing);
  }
  co_await engine::WaitForSeconds{kLeaveDelay};
  if (leaving) {
    SetMoveState(*leaving, MoveState::Walking);
    auto* walker = leaving->GetComponent<Pedestrian>();
    auto* mk = leaving->GetComponent<MusteriKontrol>();
    if (walker && mk) {
      walker->walkSpeed = kLeaveWalkSpeed;
      walker->rotationSpeed = kLeaveRotationSpeed;
      // KacinciKonum indexes the customer's own list of destinations. Past the end of that list
      // the old target stays, though the index still advances.
      if (mk->KacinciKonum >= 0 && mk->KacinciKonum < static_cast<int>(mk->GidilcekKonum.size())) {
        walker->target = mk->GidilcekKonum[static_cast<std::size_t>(mk->KacinciKonum)];
      }
      ++mk->KacinciKonum;
    }
  }
  // Started even when nobody was leaving, because MusteriSirala is what lowers movesUnderWay_.
  StartRoutine(MusteriSirala());
}

// Closes the gap after a payment. With A paid and B and C waiting, A is erased, B walks to slot 0
// and gets its products on the counter, C walks to slot 1, and MusteriSayac ends at 2. Customers
// move one after another, since the loop waits for each walk.
engine::Routine KasaSiraAyarla::MusteriSirala() {
  co_await engine::WaitForSeconds{kMoveUpPause};
  // Each move-up takes out the first customer that has paid: a customer who came to the
  // counter behind one still walking off may have paid before this runs.
  const auto paid =
      std::find_if(KasaMusteriler.begin(), KasaMusteriler.end(),
                   [](const auto& customer) { return customer && HasPaid(*customer); });
  if (paid != KasaMusteriler.end()) KasaMusteriler.erase(paid);
  std::erase_if(KasaMusteriler, [](const auto& customer) { return !customer; });
  // Slots count the customers still to pay: one that has paid is walking off and holds none.
  int slot = 0;
  // Goes by index and reads the size anew each round, because arrivals may be appended during the
  // wait below. That could invalidate iterators, and it also lets those arrivals be moved up in
  // the same pass. The Ref is copied for the same reason.
  for (std::size_t at = 0; at < KasaMusteriler.size(); ++at) {
    const engine::Ref<engine::GameObject> customer = KasaMusteriler[at];
    if (!customer || HasPaid(*customer)) continue;
    MusteriSayac = slot;
    // An arrival placed at its own slot while the line moved up is already there.
    if (glm::length(customer->transform().localPosition() - SlotPosition(slot)) > kInSlot) {
      // A walker heads for an object, not a position, so an empty one marks the slot during the
      // walk and is destroyed afterwards.
      engine::GameObject& marker = scene().CreateObject("KasaSira", &transform());
      marker.transform().SetLocalPosition(SlotPosition(slot));
      auto* walker = customer->GetComponent<Pedestrian>();
      if (walker) {
        walker->target = engine::Ref<engine::GameObject>(marker);
        walker->walkSpeed = kMoveUpSpeed;
      }
      SetMoveState(*customer, MoveState::Walking);
      co_await engine::WaitForSeconds{kMoveUpStep};
      if (customer) {
        SetMoveState(*customer, MoveState::Standing);
        if (walker) walker->walkSpeed = 0.0f;
        // Snaps to the exact slot, since a timed walk can stop short or overshoot, and
        // SlotBehindLine measures from these positions.
        PlaceInSlot(*customer, slot);
        if (slot == 0) KasayaUrunKoy(customer->GetComponent<MusteriKontrol>());
      }
      scene().Destroy(marker);
    }
    ++slot;
  }
  MusteriSayac = slot;
  --movesUnderWay_;
  if (rafKontrol) rafKontrol->KasadaMusteriVarMi = MusteriSayac != 0;
}

// An index outside the customer's OdemeYontem is ignored, so callers may pass methods the customer
// does not have.
void KasaSiraAyarla::ShowPayment(engine::GameObject& customer, int method, bool shown) const {
  const auto* mk = customer.GetComponent<MusteriKontrol>();
  if (!mk || method < 0 || method >= static_cast<int>(mk->OdemeYontem.size())) return;
  if (const auto& object = mk->OdemeYontem[static_cast<std::size_t>(method)])
    object->SetActive(shown);
}

void KasaSiraAyarla::KartAc() {
  engine::GameObject* first = First();
  if (!first) {
    engine::Log::Warning("No customer at the register " + gameObject().name() + " to pay");
    return;
  }
  // The routine receives a Ref because the customer may be gone when its delay ends; a customer
  // without a Pedestrian simply gets no pose.
  StartRoutine(KartGoster(engine::Ref<Pedestrian>(first->GetComponent<Pedestrian>())));
}

engine::Routine KasaSiraAyarla::KartGoster(engine::Ref<Pedestrian> pedestrian) {
  co_await engine::WaitForSeconds{kShowPaymentDelay};
  GameManager* manager = gameManager.get();
  // The line may have changed during the delay, so the payer is looked up again.
  engine::GameObject* first = First();
  if (!manager || !first) co_return;
  HangiOdeme = random().Range(0, 2);
  const auto* mk = first->GetComponent<MusteriKontrol>();
  // The amount stays in due_ so that KasiyerOdemeAl can pick it up.
  due_ = mk ? PosetHesapla(mk->PosetUrun) : 0.0f;
  // Only the register the player serves fills the panel: the player may be serving another
  // one, whose amount and change the panel holds.
  const bool cashier = HasCashier();
  const bool served = !cashier && ArrangedHere();
  if (served) manager->MusteriAlincakTutar = due_;
  // HangiOdeme is used as 0 or 1, so 1 - HangiOdeme is the other method. A repeated scan may draw
  // a different one, and both would otherwise stay visible.
  ShowPayment(*first, 1 - HangiOdeme, false);  // shown for an earlier scan
  ShowPayment(*first, HangiOdeme, true);
  if (HangiOdeme == 1 && served) manager->ParaUstuBelirle();
  if (pedestrian) SetMoveState(pedestrian->gameObject(), MoveState::ShowingPayment);
  if (PriceText) PriceText->SetText(checkout::FormatAmount(due_));
  // A cashier carries on by itself; otherwise the payment waits for the player to use the button.
  if (cashier) {
    StartRoutine(KasiyerOdemeAl());
  } else if (served && manager->OdemeAlBtn) {
    manager->OdemeAlBtn->SetActive(true);
  }
}

engine::Routine KasaSiraAyarla::KasiyerOdemeAl() {
  const engine::Ref<engine::GameObject> customer(First());
  // Method and amount are copied before the waits, because another KartGoster could overwrite both
  // fields meanwhile.
  const int method = HangiOdeme;
  const float due = due_;
  PoseCashier(static_cast<int>(MoveState::TakingProducts));
  co_await engine::WaitForSeconds{kCashierStep};
  // Stopping here or at the next check books nothing, so the customer stays first and can still be
  // served.
  if (!CashierServing(customer.get())) co_return;
  ShowPayment(*customer, method, false);
  co_await engine::WaitForSeconds{kCashierStep};
  if (!CashierServing(customer.get())) co_return;
  PoseCashier(static_cast<int>(MoveState::Standing));
  if (GameManager* manager = gameManager.get()) manager->BookPayment(*this, due);
}

// Fails when the cashier has gone, the customer was destroyed, or it was marked paid in the
// meantime, since First no longer returns it then.
bool KasaSiraAyarla::CashierServing(const engine::GameObject* customer) const {
  return HasCashier() && customer && customer == First();
}

void KasaSiraAyarla::CashierLeft() {
  // What the cashier was to scan stays on the counter for the player's scan.
  CancelInvoke("KasaTemizle");
  // Cancelling covers a scan that has not started. A KasiyerOdemeAl already under way stops at its
  // next CashierServing check once KasiyerVarMi is false.
  CancelInvoke("KartAc");
  if (engine::GameObject* first = First()) {
    // Both methods are hidden, so the result does not depend on what HangiOdeme holds.
    ShowPayment(*first, 0, false);
    ShowPayment(*first, 1, false);
  }
}

void KasaSiraAyarla::PoseCashier(int moveState) const {
  if (!rafKontrol) return;
  const engine::Transform* point = EmployeePointOf(rafKontrol->gameObject());
  if (!point) return;
  // Only direct children of the employee point are posed; an Animator deeper in a figure is not
  // reached.
  for (const engine::Transform* figure : point->children()) {
    if (auto* anim = figure->gameObject().GetComponent<engine::Animator>())
      anim->SetInteger(kMoveStateParameter, moveState);
  }
}

// Takes the payment object out of the customer's hand and opens the manager's panel for the same
// method. HangiOdeme indexes both lists, so their order must match.
void KasaSiraAyarla::KartKapat() {
  GameManager* manager = gameManager.get();
  engine::GameObject* first = First();
  if (!manager || !first) return;
  ShowPayment(*first, HangiOdeme, false);
  if (HangiOdeme >= 0 && HangiOdeme < static_cast<int>(manager->OdemeYontemPanel.size()) &&
      manager->OdemeYontemPanel[static_cast<std::size_t>(HangiOdeme)]) {
    manager->OdemeYontemPanel[static_cast<std::size_t>(HangiOdeme)]->SetActive(true);
  }
}

void KasaSiraAyarla::OnApplicationQuit() {
  engine::SettingsStore& settings = *services().settings;
  // Credits everyone still in the line, including those whose products never reached the counter.
  for (const auto& customer : KasaMusteriler) {
    const auto* mk = customer ? customer->GetComponent<MusteriKontrol>() : nullptr;
    // A customer that has paid was booked already.
    if (!mk || mk->OdediMi) continue;
    // Converted with BookedMoney per customer, as MusteriDevam does, and not once on the total, so
    // any rounding matches a normal sale.
    const int owed = checkout::BookedMoney(PosetHesapla(mk->PosetUrun));
    settings.SetInt(keys::Para, SaturatingAdd(settings.GetInt(keys::Para), owed));
  }
}

}  // namespace game
