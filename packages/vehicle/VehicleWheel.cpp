/*
 * Reads and edits camber and suspension distance directly on the physics wheel that a component
 * points at, keeping no copy of its own. Setters go through EditWheel, which changes a copy of the
 * wheel's definition and hands it back whole; getters and setters alike use PhysicsOf to check the
 * link first. A wheel that is not set up logs a warning, reads as 0 and ignores edits.
 */
#include "packages/vehicle/VehicleWheel.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/physics/RaycastVehicle.h"

namespace vehicle {

DK_REFLECT(VehicleWheel) {
  DK_FIELD(corner);
  DK_FIELD(steers);
  DK_FIELD(drives);
  DK_FIELD(index);
  DK_OP(camber);
  DK_OP(SetCamber);
  DK_OP(suspensionDistance);
  DK_OP(SetSuspensionDistance);
}

namespace {

// The wheel's physics, or none (with a warning) when the wheel is not set up.
engine::RaycastVehicle* PhysicsOf(const VehicleWheel& wheel) {
  engine::RaycastVehicle* physics = wheel.physics.get();
  if (physics && wheel.index >= 0 && wheel.index < physics->wheelCount()) return physics;
  engine::Log::Warning("Wheel '" + wheel.gameObject().name() + "' has no physics wheel");
  return nullptr;
}

// `what` only names the value in the warning. A value that is not finite is refused before the
// physics wheel is touched.
template <class Edit>
void EditWheel(VehicleWheel& wheel, float value, const char* what, Edit edit) {
  if (!std::isfinite(value)) {
    engine::Log::Warning("Wheel '" + wheel.gameObject().name() + "' ignored a " + what +
                         " that is not a number");
    return;
  }
  engine::RaycastVehicle* physics = PhysicsOf(wheel);
  if (!physics) return;
  engine::WheelDef def = physics->wheel(wheel.index);
  edit(def, value);
  physics->SetWheel(wheel.index, def);
}

}  // namespace

float VehicleWheel::camber() const {
  const engine::RaycastVehicle* physics = PhysicsOf(*this);
  return physics ? physics->wheel(index).camber_deg : 0.0f;
}

void VehicleWheel::SetCamber(float degrees) {
  EditWheel(*this, degrees, "camber",
            [](engine::WheelDef& def, float value) { def.camber_deg = value; });
}

float VehicleWheel::suspensionDistance() const {
  const engine::RaycastVehicle* physics = PhysicsOf(*this);
  // Takes off the base that SetSuspensionDistance adds, so both speak of the same distance.
  return physics ? physics->wheel(index).suspensionRest_m - kSpringBase_m : 0.0f;
}

void VehicleWheel::SetSuspensionDistance(float metres) {
  EditWheel(*this, metres, "suspension distance", [](engine::WheelDef& def, float value) {
    // The spring keeps the share of its length it may travel.
    const float share =
        def.suspensionRest_m > 0.0f ? def.suspensionTravel_m / def.suspensionRest_m : 0.75f;
    def.suspensionRest_m = kSpringBase_m + std::max(value, 0.0f);
    def.suspensionTravel_m = def.suspensionRest_m * share;
  });
}

}  // namespace vehicle
