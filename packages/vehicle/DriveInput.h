#pragma once

namespace engine {
class Input;
}

namespace vehicle {

// What the driver asks for this step, whatever the controls it came from.
struct DriveInput {
  float throttle = 0.0f;  // 0..1, forward pedal: drives, or brakes while rolling backwards
  float brake = 0.0f;     // 0..1, back pedal: brakes, or reverses once stopped
  float steer = 0.0f;     // -1 full left .. 1 full right
  bool handBrake = false;

  // The stronger of each pedal and the steer that is not zero, this one's first.
  DriveInput CombinedWith(const DriveInput& other) const;
};

// The keyboard's share: W or Up the throttle, S or Down the back pedal, A/Left and D/Right
// steer, Space the hand brake.
DriveInput KeyboardDriveInput(const engine::Input& input);

// The name of the input axis tilting the device feeds (-1 left .. 1 right).
inline constexpr const char* kTiltAxis = "Tilt";

}  // namespace vehicle
