/*
 * Sets a value on the wheels of one axle: the four calls differ only in the axle they pick and the
 * wheel setter they hand to ForAxle, which walks the vehicle's wheel list.
 */
#include "packages/vehicle/Customization.h"

#include "packages/vehicle/VehicleController.h"

namespace vehicle {

namespace {

template <class Set>
void ForAxle(VehicleController& vehicle, bool front, Set set) {
  for (const auto& ref : vehicle.wheels) {
    // Empty entries are skipped, and a wheel whose front() is false counts as rear.
    if (VehicleWheel* wheel = ref.get(); wheel && wheel->front() == front) set(*wheel);
  }
}

}  // namespace

void SetFrontCambers(VehicleController& vehicle, float degrees) {
  ForAxle(vehicle, true, [degrees](VehicleWheel& wheel) { wheel.SetCamber(degrees); });
}

void SetRearCambers(VehicleController& vehicle, float degrees) {
  ForAxle(vehicle, false, [degrees](VehicleWheel& wheel) { wheel.SetCamber(degrees); });
}

void SetFrontSuspensionDistances(VehicleController& vehicle, float metres) {
  ForAxle(vehicle, true, [metres](VehicleWheel& wheel) { wheel.SetSuspensionDistance(metres); });
}

void SetRearSuspensionDistances(VehicleController& vehicle, float metres) {
  ForAxle(vehicle, false, [metres](VehicleWheel& wheel) { wheel.SetSuspensionDistance(metres); });
}

}  // namespace vehicle
