#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Reflect.h"
#include "packages/vehicle/DriveInput.h"
#include "packages/vehicle/MobileControlMode.h"

namespace engine {
class GameObject;
}

namespace vehicle {

class DriveButton;
class SteeringWheel;

// The touch controls of a vehicle: the pedals and the hand brake in every mode, and the
// steering the MobileControlMode asks for: the left and right buttons, the wheel on screen, or
// tilting the device (the "Tilt" input axis). Each frame it shows the steering controls of the
// mode chosen and hides the others.
class MobileControls : public engine::Component {
  DK_COMPONENT(MobileControls, engine::Component)

 public:
  engine::Ref<DriveButton> throttle;
  engine::Ref<DriveButton> brake;
  engine::Ref<DriveButton> handBrake;
  engine::Ref<DriveButton> left;
  engine::Ref<DriveButton> right;
  engine::Ref<engine::GameObject> steeringButtons;  // shown in TouchButtons mode
  engine::Ref<SteeringWheel> wheel;                 // its object shown in SteeringWheel mode
  float tiltDeadZone = 0.08f;                       // of the axis, read as straight ahead
  float tiltFullAt = 0.6f;                          // the axis' value that steers fully

  // What the controls ask for now, in the mode chosen now.
  DriveInput Read() const;
  // The tilt axis' value as a steer (-1 .. 1).
  float TiltSteer(float axis) const;

  void Update() override;
};

}  // namespace vehicle
