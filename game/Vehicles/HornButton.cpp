/*
 * Turns pointer events into paired horn calls on the GameManager. The first pointer to press owns
 * the horn until its own release, so other fingers neither restart nor silence it.
 */
#include "game/Vehicles/HornButton.h"

#include "engine/core/Scene.h"
#include "game/GameLevel/GameManager.h"

namespace game {

DK_REFLECT(HornButton) {
  DK_FIELD(sesClip);
  DK_FIELD(gameManager);
}

void HornButton::Start() {
  if (!gameManager) gameManager = engine::Ref<GameManager>(scene().FindObjectOfType<GameManager>());
}

void HornButton::OnPointerDown(const engine::PointerEvent& event) {
  if (held_ || !gameManager) return;
  held_ = true;
  pointerId_ = event.pointerId;
  gameManager->KornaButtonDown(sesClip);
}

void HornButton::OnPointerUp(const engine::PointerEvent& event) {
  if (held_ && event.pointerId == pointerId_) Release();
}

void HornButton::OnDisable() {
  if (held_) Release();
}

void HornButton::Release() {
  // Cleared even if the manager is gone, so the control is not left held.
  held_ = false;
  if (gameManager) gameManager->KornaButtonUp();
}

}  // namespace game
