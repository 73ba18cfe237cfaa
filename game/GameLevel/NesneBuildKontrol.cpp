#include "game/GameLevel/NesneBuildKontrol.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider.h"
#include "engine/render/Color.h"
#include "engine/render/MeshRenderer.h"
#include "game/Common/Tags.h"
#include "game/GameLevel/GameManager.h"

namespace game {

DK_REFLECT(NesneBuildKontrol) {
  DK_FIELD(gameManager);
  DK_FIELD(id);
}

namespace {

std::string IdentityOf(const engine::Collider& collider) {
  return std::to_string(collider.instanceId());
}

}  // namespace

void NesneBuildKontrol::Start() {
  if (!Manager()) engine::Log::Warning("NesneBuildKontrol found no GameManager in the scene");
}

GameManager* NesneBuildKontrol::Manager() {
  if (!gameManager) gameManager = scene().FindObjectOfType<GameManager>(true);
  return gameManager.get();
}

void NesneBuildKontrol::ShowSpot(bool free) {
  // The whole placement visual takes the colour; each part keeps how see-through it is.
  const engine::Color hue = free ? engine::Color::green : engine::Color::red;
  for (engine::MeshRenderer* renderer :
       gameObject().GetComponentsInChildren<engine::MeshRenderer>(true)) {
    engine::Material& material = renderer->material();
    material.SetColor({hue.r, hue.g, hue.b, material.color().a});
  }
  if (GameManager* manager = Manager()) manager->KonumTemizMi = free;
}

void NesneBuildKontrol::OnTriggerEnter(engine::Collider& other) {
  if (!other.gameObject().CompareTag(tags::EngelArea)) return;
  ShowSpot(false);
  id = IdentityOf(other);
}

void NesneBuildKontrol::OnTriggerExit(engine::Collider& other) {
  // Only the last obstacle is remembered: leaving it frees the spot even if an earlier one
  // still overlaps.
  if (!other.gameObject().CompareTag(tags::EngelArea) || IdentityOf(other) != id) return;
  ShowSpot(true);
}

}  // namespace game
