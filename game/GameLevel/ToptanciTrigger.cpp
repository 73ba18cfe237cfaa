/*
 * Sends entry and exit through one method, Set, which gives the manager and its button the same
 * flag so that the two stay in step.
 */
#include "game/GameLevel/ToptanciTrigger.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/Common/Tags.h"
#include "game/GameLevel/GameManager.h"

namespace game {

DK_REFLECT(ToptanciTrigger) {
  DK_FIELD(gameManager);
}

void ToptanciTrigger::Set(const engine::Collider& other, bool inside) const {
  GameManager* manager = gameManager.get();
  if (!manager || !other.gameObject().CompareTag(tags::PlayerHuman)) return;
  // The manager is told first and even when it has no button to show.
  manager->ToptanciAcKapat(inside);
  if (manager->ToptanciBtn) manager->ToptanciBtn->SetActive(inside);
}

void ToptanciTrigger::OnTriggerEnter(engine::Collider& other) {
  Set(other, true);
}

void ToptanciTrigger::OnTriggerExit(engine::Collider& other) {
  Set(other, false);
}

}  // namespace game
