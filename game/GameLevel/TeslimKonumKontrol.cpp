/*
 * Shows and hides the manager's collect button as a collider with the HumanTrigger tag enters and
 * leaves the zone. The point's children are looked at on entry only.
 */
#include "game/GameLevel/TeslimKonumKontrol.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/Common/Tags.h"
#include "game/GameLevel/GameManager.h"

namespace game {

DK_REFLECT(TeslimKonumKontrol) {
  DK_FIELD(gameManager);
  DK_FIELD(TKonum);
}

namespace {}  // namespace

bool TeslimKonumKontrol::BoxesWaiting() const {
  if (!TKonum) return false;
  for (const engine::Transform* box : TKonum->transform().children()) {
    // A box already being destroyed can still be listed as a child, so a point with only such
    // boxes left counts as empty.
    if (!box->gameObject().destroying()) return true;
  }
  return false;
}

void TeslimKonumKontrol::OnTriggerEnter(engine::Collider& other) {
  GameManager* manager = gameManager.get();
  if (!manager || !manager->KargoTeslimAlBtn ||
      !other.gameObject().CompareTag(tags::HumanTrigger)) {
    return;
  }
  if (BoxesWaiting()) manager->KargoTeslimAlBtn->SetActive(true);
}

void TeslimKonumKontrol::OnTriggerExit(engine::Collider& other) {
  GameManager* manager = gameManager.get();
  if (!manager || !manager->KargoTeslimAlBtn ||
      !other.gameObject().CompareTag(tags::HumanTrigger)) {
    return;
  }
  // Boxes are not asked about here: the button has to go whether or not some are still waiting.
  if (manager->KargoTeslimAlBtn->activeSelf()) manager->KargoTeslimAlBtn->SetActive(false);
}

}  // namespace game
