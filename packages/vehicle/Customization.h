#pragma once

namespace vehicle {

class VehicleController;

// The garage's calls: one value for both wheels of an axle. Cambers in degrees, suspension
// distances in metres (see VehicleWheel).
void SetFrontCambers(VehicleController& vehicle, float degrees);
void SetRearCambers(VehicleController& vehicle, float degrees);
void SetFrontSuspensionDistances(VehicleController& vehicle, float metres);
void SetRearSuspensionDistances(VehicleController& vehicle, float metres);

}  // namespace vehicle
