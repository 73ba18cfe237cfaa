/*
 * Builds a driver's request from the keyboard and merges two requests into one.
 */
#include "packages/vehicle/DriveInput.h"

#include <algorithm>

#include "engine/input/Input.h"

namespace vehicle {

namespace {

float Held(const engine::Input& input, const char* key, const char* arrow) {
  return input.GetKey(key) || input.GetKey(arrow) ? 1.0f : 0.0f;
}

}  // namespace

DriveInput DriveInput::CombinedWith(const DriveInput& other) const {
  DriveInput both;
  both.throttle = std::max(throttle, other.throttle);
  both.brake = std::max(brake, other.brake);
  // The steers are not added or compared: 0.1 here wins over -1 in the other.
  both.steer = steer != 0.0f ? steer : other.steer;
  both.handBrake = handBrake || other.handBrake;
  return both;
}

DriveInput KeyboardDriveInput(const engine::Input& input) {
  DriveInput keys;
  keys.throttle = Held(input, "w", "up");
  keys.brake = Held(input, "s", "down");
  // Left and right held together cancel to 0.
  keys.steer = Held(input, "d", "right") - Held(input, "a", "left");
  keys.handBrake = input.GetKey("space");
  return keys;
}

}  // namespace vehicle
