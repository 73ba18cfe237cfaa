/*
 * Keeps a list of the colliders in the door zone and passes each arrival and departure to the
 * GameManager found in Start. Both the exit event and the sweep in FixedUpdate end in Door, which
 * does nothing without a manager.
 */
#include "game/Vehicles/AracKapiManager.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "game/Common/Tags.h"
#include "game/GameLevel/GameManager.h"

namespace game {

DK_REFLECT(AracKapiManager) {
  DK_FIELD(gameManager);
}

void AracKapiManager::Start() {
  gameManager = engine::Ref<GameManager>(scene().FindObjectOfType<GameManager>());
}

void AracKapiManager::FixedUpdate() {
  for (auto it = inside_.begin(); it != inside_.end();) {
    const engine::Collider* collider = it->collider.get();
    if (collider && collider->isActiveAndEnabled()) {
      ++it;
      continue;
    }
    // Copied out first, because erase destroys the entry that holds it.
    const bool walker = it->walker;
    it = inside_.erase(it);
    Door(walker, false);
  }
}

void AracKapiManager::OnTriggerEnter(engine::Collider& other) {
  const bool walker = other.gameObject().CompareTag(tags::PlayerHuman);
  // The tag is stored now, since the sweep may find the collider already destroyed.
  inside_.push_back({engine::Ref<engine::Collider>(other), walker});
  Door(walker, true);
}

void AracKapiManager::OnTriggerExit(engine::Collider& other) {
  const engine::Ref<engine::Collider> leaving(other);
  // Removed here so that the sweep does not report the same departure again.
  std::erase_if(inside_, [&leaving](const Occupant& o) { return o.collider == leaving; });
  Door(other.gameObject().CompareTag(tags::PlayerHuman), false);
}

void AracKapiManager::Door(bool walker, bool entering) {
  GameManager* manager = gameManager.get();
  if (!manager) return;
  if (walker && manager->AracBinBtn) manager->AracBinBtn->SetActive(entering);
  manager->KapiMusait = !entering;
}

}  // namespace game
