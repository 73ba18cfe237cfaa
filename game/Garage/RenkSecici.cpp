/*
 * Passes the colour of the picker on the same object to the scene's garage manager, which Awake
 * looks up once; with either absent, the call does nothing.
 */
#include "game/Garage/RenkSecici.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/Garage/GarageManager.h"
#include "packages/colorpicker/ColorPicker.h"

namespace game {

DK_REFLECT(RenkSecici) {
  DK_OP(PUBLIC_SetColor);
}

void RenkSecici::Awake() {
  garageManager = engine::Ref<GarageManager>(scene().FindObjectOfType<GarageManager>(true));
}

void RenkSecici::PUBLIC_SetColor() {
  const auto* picker = gameObject().GetComponent<colorpicker::ColorPicker>();
  if (picker && garageManager) garageManager->RenkOnizle(picker->color());
}

}  // namespace game
