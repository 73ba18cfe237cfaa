/*
 * Each frame picks a target tilt from whether the build panel is active and turns the camera
 * towards it.
 */
#include "game/GameLevel/CarryView.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/time/Clock.h"
#include "game/GameLevel/GameManager.h"

namespace game {

DK_REFLECT(CarryView) {
  DK_FIELD(gameManager);
  DK_FIELD(pitch);
}

void CarryView::Update() {
  const GameManager* manager = gameManager.get();
  const bool carrying =
      manager && manager->NesneBuildPanel && manager->NesneBuildPanel->activeSelf();
  const float target = carrying ? kCarryPitch : 0.0f;
  const float step = kTurnSpeed * time().deltaTime();
  // Arranging frames the fixture from its viewpoint: level at once.
  const bool arranging = manager && manager->StokSanalNesne;
  // Limiting the target to one step either side of the present pitch gives a steady turn that
  // never overshoots: 0 to 28 degrees takes 0.28 s.
  pitch = arranging ? 0.0f : std::clamp(target, pitch - step, pitch + step);
  transform().SetLocalEulerAngles({pitch, 0.0f, 0.0f});
}

}  // namespace game
