#include "game/Vehicles/AracKapiManager.h"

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

void AracKapiManager::OnTriggerEnter(engine::Collider& other) {
  Door(other, true);
}

void AracKapiManager::OnTriggerExit(engine::Collider& other) {
  Door(other, false);
}

void AracKapiManager::Door(engine::Collider& other, bool entering) {
  GameManager* manager = gameManager.get();
  if (!manager) return;
  if (other.gameObject().CompareTag(tags::PlayerHuman) && manager->AracBinBtn) {
    manager->AracBinBtn->SetActive(entering);
  }
  manager->KapiMusait = !entering;
}

}  // namespace game
