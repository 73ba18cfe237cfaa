/*
 * Shows the speed of the vehicle the camera follows as a whole number, rewriting the label only
 * when that number changes.
 */
#include "packages/vehicle/SpeedReadout.h"

#include <cmath>
#include <string>

#include "engine/ui/Text.h"
#include "packages/vehicle/VehicleCamera.h"
#include "packages/vehicle/VehicleController.h"

namespace vehicle {

DK_REFLECT(SpeedReadout) {
  DK_FIELD(camera);
  DK_FIELD(label);
}

void SpeedReadout::LateUpdate() {
  const VehicleCamera* chase = camera.get();
  const VehicleController* vehicle = chase ? chase->target() : nullptr;
  engine::Text* text = label.get();
  if (!text) return;
  // Without a camera or target the readout falls to 0.
  const long speed = vehicle ? std::lround(vehicle->speed()) : 0;
  if (speed == shown_) return;
  shown_ = speed;
  text->SetText(std::to_string(speed) + " km/h");
}

}  // namespace vehicle
