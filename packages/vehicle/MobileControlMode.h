#pragma once

namespace vehicle {

// How the vehicle is steered on a touch screen. One choice for every vehicle, held while the
// program runs (it outlives a scene).
enum class MobileControlMode {
  TouchButtons,   // left and right buttons
  SteeringWheel,  // a wheel on screen turned with a finger
  Tilt,           // tilting the device (the "Tilt" input axis)
};

MobileControlMode CurrentMobileControlMode();
void SetMobileControlMode(MobileControlMode mode);

}  // namespace vehicle
