/*
 * Moves customers along their routes by trigger contact: a touch can remove a customer, relay it,
 * start a shelf visit, park it at a register or give its walker the next route entry. While a
 * route entry is being walked to, KacinciKonum is one past it, and both the arrival code and the
 * visit rely on that. Visits are routines that hold DoluMu until the taking is over; latecomers
 * queue in MusteriSira and poll until it clears.
 */
#include "game/Customers/MusteriTarget.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider.h"
#include "engine/render/Animator.h"
#include "engine/ui/Text.h"
#include "game/Common/Tags.h"
#include "game/Customers/CustomerRoute.h"
#include "game/Customers/MusteriKontrol.h"
#include "game/GameLevel/GameManager.h"
#include "game/Pedestrians/MoveStatePose.h"
#include "game/Pedestrians/Pedestrian.h"

namespace game {

DK_REFLECT(MusteriTarget) {
  DK_FIELD(NextTarget);
  DK_FIELD(gameManager);
  DK_FIELD(DoluMu);
  DK_FIELD(MusteriSira);
}

namespace {

constexpr float kVisitStart = 1.0f;
constexpr float kTaking = 2.2f;
constexpr float kStanding = 1.0f;
constexpr float kRemarkStays = 6.0f;
constexpr float kWaitingCheck = 0.5f;
// The books follow a moment later, once the customer is gone from the scene.
constexpr float kLeftBookkeeping = 0.1f;

void SetMoveState(Pedestrian& walker, MoveState state) {
  if (walker.anim) walker.anim->SetInteger(kMoveStateParameter, static_cast<int>(state));
}

int RouteLength(const MusteriKontrol& customer) {
  return static_cast<int>(customer.GidilcekKonum.size());
}

}  // namespace

void MusteriTarget::Start() {
  if (!gameManager) gameManager = engine::Ref<GameManager>(scene().FindObjectOfType<GameManager>());
}

void MusteriTarget::OnTriggerEnter(engine::Collider& other) {
  if (other.gameObject().CompareTag(tags::Musteri)) MusteriGeldi(other.gameObject());
}

void MusteriTarget::Stand(Pedestrian& walker) {
  walker.walkSpeed = 0.0f;
  walker.rotationSpeed = 0.0f;
  SetMoveState(walker, MoveState::Standing);
}

void MusteriTarget::StopHere(Pedestrian& walker) const {
  Stand(walker);
  walker.transform().SetPositionAndRotation(transform().position(), transform().rotation());
}

void MusteriTarget::MusteriGeldi(engine::GameObject& customer) {
  auto* musK = customer.GetComponent<MusteriKontrol>();
  auto* walker = customer.GetComponent<Pedestrian>();
  if (customer.destroying() || !musK || !walker) return;
  GameManager* manager = gameManager.get();
  if (!manager) {
    engine::Log::Warning("Customer point '" + gameObject().name() + "' has no game manager");
    return;
  }
  const int n = RouteLength(*musK);
  int& k = musK->KacinciKonum;
  // Once the last entry is its target (k equals n) and nothing is left to pay, or the shop has
  // closed, the customer is removed at whichever point it touches, even one that is not its
  // target.
  if ((n == k && musK->FaturasiKesildiMi) || !manager->DukkanAcikMi) {
    scene().Destroy(customer);
    manager->Invoke("MusteriAzaltSpawner", kLeftBookkeeping);
    return;
  }
  if (NextTarget && !musK->FaturasiKesildiMi) {
    walker->target = NextTarget;
    return;
  }
  // A customer brushing past this point on its way to another is left alone.
  if (walker->target.get() != &gameObject()) return;
  const bool atRegister = customer_route::HeadingToRegister(n, k);
  // Set before the visit test below, so that a register stop does not start a shelf visit.
  if (atRegister) musK->FaturasiKesildiMi = true;
  if (k > 0 && !musK->FaturasiKesildiMi) {
    if (DoluMu) {
      // It waits where it stands, clear of the one taking products; its turn puts it on the
      // point.
      Stand(*walker);
      MusteriSira.emplace_back(musK);
      StartRoutine(BekletUrunAlAnim());
    } else {
      StopHere(*walker);
      StartRoutine(UrunAlAnim(engine::Ref<Pedestrian>(walker), engine::Ref<MusteriKontrol>(musK)));
    }
  }
  if (atRegister) {
    StopHere(*walker);
    return;  // the register's queue takes over
  }
  if (k < n && !musK->GidilcekKonum[static_cast<std::size_t>(k)]) ++k;
  if (k >= n) {
    engine::Log::Warning("Customer '" + customer.name() + "' has no route entry left");
    return;
  }
  // Arriving with k = 2 makes entry 2 the target and leaves k at 3. At a shelf the walker does not
  // set off yet: its speeds stay 0 until UrunAlAnim restores them.
  walker->target = musK->GidilcekKonum[static_cast<std::size_t>(k)];
  ++k;
}

// References are tested again after each wait, because the customer can leave the scene during it.
// A shelf that yields nothing skips the taking pose and its waits.
engine::Routine MusteriTarget::UrunAlAnim(engine::Ref<Pedestrian> ped,
                                          engine::Ref<MusteriKontrol> musK) {
  DoluMu = true;
  co_await engine::WaitForSeconds{kVisitStart};
  GameManager* manager = gameManager.get();
  engine::Transform* shelf = transform().parent();
  if (manager && shelf && musK && manager->MusteriUrunAl(&shelf->gameObject(), musK.get()) > 0 &&
      ped) {
    if (musK->Poset && !musK->Poset->activeSelf()) musK->Poset->SetActive(true);
    SetMoveState(*ped, MoveState::TakingProducts);
    co_await engine::WaitForSeconds{kTaking};
    if (ped) SetMoveState(*ped, MoveState::Standing);
    co_await engine::WaitForSeconds{kStanding};
  }
  // Cleared before the early return, so a customer that vanished during its visit does not keep
  // the next ones waiting.
  DoluMu = false;
  if (!ped || !musK) co_return;
  SetMoveState(*ped, MoveState::Walking);
  ped->walkSpeed = kWalkSpeed;
  ped->rotationSpeed = kTurnRate;
  int& k = musK->KacinciKonum;
  const int n = RouteLength(*musK);
  // Nothing to pay for: the register is left out and the customer heads for the way out.
  if (customer_route::HeadingToRegister(n, k) && musK->PosetUrun.empty() && k < n) {
    // The target was already the register, with k one past it, so entry k is the stop after the
    // register.
    musK->FaturasiKesildiMi = true;
    ped->target = musK->GidilcekKonum[static_cast<std::size_t>(k)];
    ++k;
  }
  // The shelf is free and the customer walking by now; only the remark above its head outlasts the
  // visit.
  co_await engine::WaitForSeconds{kRemarkStays};
  if (musK && musK->MusteriText && !musK->MusteriText->plainText().empty()) {
    musK->MusteriText->SetText("");
  }
}

// Each waiting customer starts one of these, but each takes the front of the queue, so visits
// follow the order of arrival whichever routine wakes first.
engine::Routine MusteriTarget::BekletUrunAlAnim() {
  while (DoluMu) co_await engine::WaitForSeconds{kWaitingCheck};
  if (MusteriSira.empty()) co_return;
  const engine::Ref<MusteriKontrol> next = MusteriSira.front();
  MusteriSira.erase(MusteriSira.begin());
  if (!next) co_return;  // left the scene while waiting
  auto* walker = next->gameObject().GetComponent<Pedestrian>();
  if (walker) StopHere(*walker);
  StartRoutine(UrunAlAnim(engine::Ref<Pedestrian>(walker), next));
}

}  // namespace game
