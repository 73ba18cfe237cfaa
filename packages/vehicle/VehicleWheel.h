#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Reflect.h"

namespace engine {
class RaycastVehicle;
}

namespace vehicle {

enum class Corner { FrontLeft = 0, FrontRight = 1, RearLeft = 2, RearRight = 3 };

// One wheel of a vehicle, on the object the vehicle's RaycastVehicle poses as that wheel: which
// corner it is, whether it steers or drives, and its camber and suspension distance, which
// live on the physics wheel (`index` of `physics`) and change its pose and the ride at once.
class VehicleWheel : public engine::Component {
  DK_COMPONENT(VehicleWheel, engine::Component)

 public:
  Corner corner = Corner::FrontLeft;
  bool steers = false;
  bool drives = false;
  engine::Ref<engine::RaycastVehicle> physics;
  int index = -1;

  bool front() const { return corner == Corner::FrontLeft || corner == Corner::FrontRight; }

  // Degrees; negative leans the top of the wheel in towards the vehicle's middle.
  float camber() const;
  void SetCamber(float degrees);
  // How far the spring is let out, in metres: further lifts that corner of the body by as
  // much. At 0 the spring keeps kSpringBase_m, so the wheel still carries the body.
  static constexpr float kSpringBase_m = 0.1f;
  float suspensionDistance() const;
  void SetSuspensionDistance(float metres);
};

}  // namespace vehicle
