#include "packages/vehicle/MobileControlMode.h"

namespace vehicle {

namespace {

// Main thread only, like everything the game touches.
MobileControlMode chosen = MobileControlMode::TouchButtons;

}  // namespace

MobileControlMode CurrentMobileControlMode() {
  return chosen;
}

void SetMobileControlMode(MobileControlMode mode) {
  chosen = mode;
}

}  // namespace vehicle
