/*
 * Passes on being enabled and the AnimSonu call as two events.
 */
#include "game/Garage/CarBuyCamManager.h"

namespace game {

DK_REFLECT(CarBuyCamManager) {
  DK_OP(AnimSonu);
}

void CarBuyCamManager::OnEnable() {
  AnimBasla.Invoke();
}

void CarBuyCamManager::AnimSonu() {
  AnimBitir.Invoke();
}

}  // namespace game
