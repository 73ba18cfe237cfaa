#include "packages/vehicle/VehicleCamera.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/Finite.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RaycastHit.h"
#include "engine/time/Clock.h"
#include "packages/vehicle/VehicleController.h"

namespace vehicle {

DK_REFLECT(VehicleCamera) {
  DK_FIELD(lookHeight_m);
  DK_FIELD(turnRate);
  DK_FIELD(followRate);
  DK_OP(target);
  DK_OP(SetTarget);
}

namespace {

// Going backwards faster than this (km/h), it keeps its heading rather than swing round to
// look at the vehicle's front.
constexpr float kReversing_kmh = -3.0f;

// The share of the way to close in `dt` seconds at `rate` per second, the same at any frame rate.
float Closing(float rate, float dt) {
  return 1.0f - std::exp(-std::max(rate, 0.0f) * dt);
}

float HeadingOf(engine::Vec3 forward) {
  return glm::degrees(std::atan2(forward.x, forward.z));
}

}  // namespace

VehicleController* VehicleCamera::target() const {
  return target_.get();
}

void VehicleCamera::SetTarget(VehicleController* vehicle) {
  target_ = engine::Ref<VehicleController>(vehicle);
  placed_ = false;
}

void VehicleCamera::LateUpdate() {
  const VehicleController* vehicle = target_.get();
  if (!vehicle) return;
  const engine::Transform& body = vehicle->transform();
  const engine::Vec3 forward = body.forward();
  const float heading = HeadingOf(forward);
  const float dt = time().deltaTime();
  if (!placed_) {
    yaw_deg_ = heading;
  } else if (vehicle->forwardSpeed() > kReversing_kmh && std::isfinite(heading)) {
    yaw_deg_ += std::remainder(heading - yaw_deg_, 360.0f) * Closing(turnRate, dt);
  }
  const float yaw = glm::radians(yaw_deg_);
  const engine::Vec3 behind(-std::sin(yaw), 0.0f, -std::cos(yaw));
  const engine::Vec3 look = body.position() + engine::Vec3(0.0f, lookHeight_m, 0.0f);
  const engine::Vec3 back = behind * vehicle->chaseDistance_m +
                            engine::Vec3(0.0f, vehicle->chaseHeight_m - lookHeight_m, 0.0f);
  // A wall between them draws it in at once; it eases back out once the wall is passed.
  float reach = glm::length(back);
  if (auto* physics = scene().FindSystem<engine::PhysicsWorld>()) {
    engine::RaycastHit hit;
    if (reach > 1e-3f && physics->Raycast(look, back / reach, reach, &hit)) {
      reach = std::max(0.0f, hit.distance - wallClearance_m);
    }
  }
  reach_m_ =
      placed_ && reach > reach_m_ ? glm::mix(reach_m_, reach, Closing(followRate, dt)) : reach;
  // Fixed to the vehicle along the ground, so it keeps up at any speed; only its height eases,
  // so a bump does not shake the view.
  const engine::Vec3 wanted = look + glm::normalize(back) * reach_m_;
  height_ = placed_ ? glm::mix(height_, wanted.y, Closing(followRate, dt)) : wanted.y;
  const engine::Vec3 at(wanted.x, height_, wanted.z);
  if (!engine::IsFinite(at) || glm::distance(at, look) < 1e-3f) return;
  transform().SetPositionAndRotation(at, engine::LookRotation(look - at));
  placed_ = true;
}

}  // namespace vehicle
