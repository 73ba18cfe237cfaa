/*
 * Gathers the on-screen controls into one DriveInput. Read takes the pedals and hand brake from
 * their buttons and the steer from the one source the current mode names, while Update shows the
 * matching steering controls. Both look the mode up on each call, so a change made elsewhere needs
 * no notice here.
 */
#include "packages/vehicle/MobileControls.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Services.h"
#include "engine/input/Input.h"
#include "packages/vehicle/DriveButton.h"
#include "packages/vehicle/SteeringWheel.h"

namespace vehicle {

DK_REFLECT(MobileControls) {
  DK_FIELD(throttle);
  DK_FIELD(brake);
  DK_FIELD(handBrake);
  DK_FIELD(left);
  DK_FIELD(right);
  DK_FIELD(steeringButtons);
  DK_FIELD(wheel);
  DK_FIELD(tiltDeadZone);
  DK_FIELD(tiltFullAt);
  DK_OP(TiltSteer);
}

namespace {

float Held(const engine::Ref<DriveButton>& button) {
  // A button that is not set reads as released.
  return button && button->held() ? 1.0f : 0.0f;
}

void Show(engine::GameObject* object, bool shown) {
  // Runs every frame, so SetActive is called only when the state differs.
  if (object && object->activeSelf() != shown) object->SetActive(shown);
}

}  // namespace

float MobileControls::TiltSteer(float axis) const {
  if (!std::isfinite(axis)) return 0.0f;
  const float dead = std::clamp(tiltDeadZone, 0.0f, 0.9f);
  // Keeps the divisor below above zero even if tiltFullAt is set inside the dead zone.
  const float full = std::max(tiltFullAt, dead + 0.01f);
  const float past = std::abs(axis) - dead;
  if (past <= 0.0f) return 0.0f;
  // With the defaults, an axis of -0.34 is 0.26 past the dead zone, and 0.26 / 0.52 steers -0.5.
  return std::copysign(std::min(past / (full - dead), 1.0f), axis);
}

DriveInput MobileControls::Read() const {
  DriveInput touch;
  touch.throttle = Held(throttle);
  touch.brake = Held(brake);
  touch.handBrake = Held(handBrake) > 0.0f;
  switch (CurrentMobileControlMode()) {
    case MobileControlMode::TouchButtons:
      touch.steer = Held(right) - Held(left);
      break;
    case MobileControlMode::SteeringWheel:
      touch.steer = wheel ? wheel->steer() : 0.0f;
      break;
    case MobileControlMode::Tilt: {
      const engine::Input* input = services().input;
      touch.steer = input ? TiltSteer(input->GetAxis(kTiltAxis)) : 0.0f;
      break;
    }
  }
  return touch;
}

void MobileControls::Update() {
  const MobileControlMode mode = CurrentMobileControlMode();
  Show(steeringButtons.get(), mode == MobileControlMode::TouchButtons);
  Show(wheel ? &wheel->gameObject() : nullptr, mode == MobileControlMode::SteeringWheel);
}

}  // namespace vehicle
