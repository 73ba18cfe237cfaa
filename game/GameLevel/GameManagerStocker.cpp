// The shelf stocker's run: one display shelf after the other, each filled from the stock in
// product order, section by section, through the operations the player arranges with.

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Animator.h"
#include "engine/storage/SettingsStore.h"
#include "game/GameLevel/GameManager.h"
#include "game/GameLevel/RafKontrol.h"
#include "game/GameLevel/StoreObjectParts.h"
#include "game/Pedestrians/MoveStatePose.h"
#include "game/Progress/Keys.h"

namespace game {

namespace {

constexpr float kShelfSeconds = 0.2f;

// What the player is arranging, kept while the stocker borrows the selection.
struct Selection {
  ObjectRef object;
  ObjectRef section;
  int column = 0;
  int perSection = 0;
  int lastColumn = 0;
  bool boxShelf = false;

  static Selection Of(const GameManager& m) {
    return {m.StokSanalNesne, m.raf, m.rafSutun, m.rafsinir, m.rafSutunSinir, m.KutuRafiMi};
  }
  void RestoreTo(GameManager& m) const {
    m.StokSanalNesne = object;
    m.raf = section;
    m.rafSutun = column;
    m.rafsinir = perSection;
    m.rafSutunSinir = lastColumn;
    m.KutuRafiMi = boxShelf;
  }
};

void Pose(const ObjectRef& figure, MoveState state) {
  if (auto* anim = figure ? figure->GetComponent<engine::Animator>() : nullptr)
    anim->SetInteger(kMoveStateParameter, static_cast<int>(state));
}

}  // namespace

DK_REFLECT_PART(GameManager, Stocker) {
  DK_OP(ReyoncuUrunDiz);
  DK_OP(ReyoncuUrunEkle);
  DK_FIELD(ReyoncuUrunEkletBtn);
  DK_FIELD(ReyonSayac);
  DK_FIELD(RaflarDiziliyor);
}

void GameManager::ReyoncuUrunDiz() {
  const bool full = settings().GetInt(keys::AktifUrunAdet) >= DisplayCapacity();
  if (!RaflarDiziliyor && !full) {
    RaflarDiziliyor = true;
    StartRoutine(TumReyonlariDiz());
  } else if (full) {
    StartRoutine(StokKapasiteUyar());
  }
}

engine::Routine GameManager::TumReyonlariDiz() {
  ReyonSayac = 0;
  while (ReyonSayac < static_cast<int>(VitrinObjelerKonum.size())) {
    co_await engine::WaitForSeconds{kShelfSeconds};
    // The shelves may have changed while the stocker walked.
    if (ReyonSayac >= static_cast<int>(VitrinObjelerKonum.size())) break;
    const ObjectRef& point = VitrinObjelerKonum[static_cast<std::size_t>(ReyonSayac++)];
    const engine::Transform* shelf = point ? point->transform().parent() : nullptr;
    ReyoncuCalisanRaf = shelf ? ObjectRef(shelf->gameObject()) : ObjectRef();
    ReyoncuUrunEkle();
  }
  RaflarDiziliyor = false;
  Pose(ReyoncuCalisan, MoveState::Standing);
  // The player still at the stock controls is done arranging; one who finished during the
  // run has walked on from where arranging began, and one at a register goes on serving.
  if (StokePanel && StokePanel->activeSelf()) {
    rafDuzenlemeBitir();
    ShowObject(StokePanel, false);
    PutArrangingScreenAway();
  }
  if (!StokSanalNesne) TabletAcKapat(true);
}

void GameManager::ReyoncuUrunEkle() {
  if (!ReyoncuCalisan || !ReyoncuCalisanRaf) return;
  const Selection player = Selection::Of(*this);
  RafDuzenle(true);
  const RafKontrol* rk = RafKontrolOf(ReyoncuCalisanRaf);
  if (StokSanalNesne == ReyoncuCalisanRaf && rk) {
    // The stocker goes to the shelf it fills.
    if (engine::Transform* at = EmployeePointOf(*ReyoncuCalisanRaf)) {
      ReyoncuCalisan->transform().SetParent(at, false);
      ReyoncuCalisan->transform().SetLocalPosition(engine::Vec3(0.0f));
      ReyoncuCalisan->transform().SetLocalRotation(engine::Quat(1.0f, 0.0f, 0.0f, 0.0f));
    }
    Pose(ReyoncuCalisan, MoveState::TakingProducts);
    // One unit of p on the first section with room; false once no further unit can go on:
    // the last section is full, or the display is at capacity (that refusal warns, and every
    // further one would warn alike).
    auto putOne = [this, rk](int p) {
      while (ItemCount(raf) >= rafsinir && rafSutun <= rafSutunSinir) {
        ++rafSutun;
        raf = rk->Raflar[static_cast<std::size_t>(std::clamp(rafSutun, 0, rafSutunSinir))];
        rafSatir = ItemCount(raf);
      }
      if (rafSutun > rafSutunSinir) return false;
      const bool atCapacity = settings().GetInt(keys::AktifUrunAdet) >= DisplayCapacity();
      RafNesneUret(p);
      return !atCapacity;
    };
    bool room = true;
    for (int p = 0; room && p < kGoodsCount; ++p) {
      const int stock = settings().GetInt(keys::Family(keys::StokUrun, p));
      for (int n = 0; room && n < stock; ++n) room = putOne(p);
    }
  }
  // The player's own arranging goes on where it was.
  player.RestoreTo(*this);
  rafSatir = ItemCount(raf);
  if (StokSanalNesne) StokDepoKontrol();
}

}  // namespace game
