#include "game/GameLevel/NesneKontrol.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider.h"
#include "game/Common/Tags.h"
#include "game/GameLevel/GameManager.h"

namespace game {

DK_REFLECT(NesneKontrol) {
  DK_FIELD(gameManager);
}

GameManager* NesneKontrol::SelectingManager(const engine::Collider& other) const {
  if (!other.gameObject().CompareTag(tags::BuildObje) || !gameManager) return nullptr;
  const ObjectRef& placing = gameManager->NesneBuildPanel;
  return placing && placing->activeSelf() ? nullptr : gameManager.get();
}

void NesneKontrol::OnTriggerEnter(engine::Collider& other) {
  GameManager* manager = SelectingManager(other);
  if (!manager) return;
  engine::Transform* root = other.transform().parent();
  if (!root) {
    engine::Log::Warning("Selection volume '" + other.gameObject().name() +
                         "' belongs to no store object");
    return;
  }
  manager->SanalNesne = ObjectRef(root->gameObject());
  if (manager->NesneDuzenlemePanel) manager->NesneDuzenlemePanel->SetActive(true);
}

void NesneKontrol::OnTriggerExit(engine::Collider& other) {
  GameManager* manager = SelectingManager(other);
  if (!manager) return;
  manager->SanalNesne = nullptr;
  if (manager->NesneDuzenlemePanel) manager->NesneDuzenlemePanel->SetActive(false);
}

}  // namespace game
