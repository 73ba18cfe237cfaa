/*
 * Trigger contacts tagged as the walking player set and clear the manager's MarketMi; other
 * contacts, or an unset manager, change nothing.
 */
#include "game/GameLevel/MarketKapi.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/Common/Tags.h"
#include "game/GameLevel/GameManager.h"

namespace game {

DK_REFLECT(MarketKapi) {
  DK_FIELD(gameManager);
}

GameManager* MarketKapi::PlayerManager(const engine::Collider& other) const {
  return other.gameObject().CompareTag(tags::PlayerHuman) ? gameManager.get() : nullptr;
}

void MarketKapi::OnTriggerEnter(engine::Collider& other) {
  if (GameManager* manager = PlayerManager(other)) manager->MarketMi = true;
}

void MarketKapi::OnTriggerExit(engine::Collider& other) {
  GameManager* manager = PlayerManager(other);
  if (!manager) return;
  manager->MarketMi = false;
  const ObjectRef& placing = manager->NesneBuildPanel;
  // SanalNesne can also be a merely selected object, so the open placing panel is required before
  // anything is cancelled.
  if (manager->SanalNesne && placing && placing->activeSelf()) manager->NesneYokEt();
}

}  // namespace game
