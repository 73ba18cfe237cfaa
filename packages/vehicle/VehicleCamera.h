#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Reflect.h"

namespace vehicle {

class VehicleController;

// The chase camera: behind and above its target vehicle, as far as the vehicle asks
// (VehicleController::chaseDistance_m, chaseHeight_m), looking a little over it, swinging
// round after it as it turns (never snapping), its height easing over bumps, and drawn in
// front of a wall that would come between them. It moves after the vehicle has (LateUpdate) and
// follows the pose the frame draws, so it is as smooth as the vehicle. Without a target it stays
// where it is.
class VehicleCamera : public engine::Component {
  DK_COMPONENT(VehicleCamera, engine::Component)

 public:
  float distance_m = 6.5f;
  float height_m = 2.3f;
  float lookHeight_m = 1.1f;  // above the vehicle's origin
  float turnRate = 3.5f;      // 1/s: how quickly it swings round behind the vehicle
  float followRate = 8.0f;    // 1/s: how quickly its height and its distance catch up
  float wallClearance_m = 0.3f;

  VehicleController* target() const;
  // Takes a new target and jumps behind it at the next frame.
  void SetTarget(VehicleController* vehicle);

  void LateUpdate() override;

 private:
  engine::Ref<VehicleController> target_;
  float yaw_deg_ = 0.0f;
  float reach_m_ = 0.0f;  // from the point it looks at
  float height_ = 0.0f;
  bool placed_ = false;
};

}  // namespace vehicle
