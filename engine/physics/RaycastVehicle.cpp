/*
 * Holds a vehicle's wheels, each with its settings, inputs, last contact and the object drawn for
 * it, and joins or leaves the scene's PhysicsWorld as it is enabled or disabled. Settings and
 * inputs are made usable before they are stored. Lookups by index go through At, so a bad index
 * gives an error line and a default result. PoseWheels blends the spring lengths and spins of two
 * steps into local poses for the wheel objects.
 */
#include "engine/physics/RaycastVehicle.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/log/Log.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

DK_REFLECT(RaycastVehicle) {
  DK_OP(wheelCount);
  DK_OP(forwardSpeed);
}

namespace {

// Returned by reference when an index is out of range, so these two must outlive the call.
const WheelDef kNoWheel;
const WheelContact kNoContact;

// Infinities are refused as well; 0 stands in, so such a steering value points the wheel straight
// ahead.
float Usable(float value, const char* what, const GameObject& owner) {
  if (std::isfinite(value)) return value;
  Log::Warning(std::string("RaycastVehicle on '") + owner.name() + "' ignored a " + what +
               " that is not a number");
  return 0.0f;
}

WheelDef Checked(const WheelDef& wheel, const GameObject& owner) {
  bool repaired = false;
  WheelDef usable = Repaired(wheel, &repaired);
  if (repaired) {
    Log::Warning("RaycastVehicle on '" + owner.name() + "' repaired a wheel's unusable settings");
  }
  return usable;
}

}  // namespace

RaycastVehicle::~RaycastVehicle() {
  if (world_) world_->Remove(*this);
}

// Both spring lengths start at the repaired rest length, so a wheel posed before its first step
// hangs there rather than sitting at its mount.
int RaycastVehicle::AddWheel(const WheelDef& wheel) {
  Wheel added;
  added.def = Checked(wheel, gameObject());
  added.contact.suspension_m = added.def.suspensionRest_m;
  added.lastSuspension_m = added.def.suspensionRest_m;
  wheels_.push_back(added);
  return wheelCount() - 1;
}

RaycastVehicle::Wheel* RaycastVehicle::At(int index, const char* what) {
  // as_const picks the const overload; without it this would call itself without end.
  return const_cast<Wheel*>(std::as_const(*this).At(index, what));
}

// The pointer leads into wheels_, so a later AddWheel may leave it dangling; the same goes for
// references from wheel() and contact().
const RaycastVehicle::Wheel* RaycastVehicle::At(int index, const char* what) const {
  if (index >= 0 && index < wheelCount()) return &wheels_[static_cast<std::size_t>(index)];
  Log::Error(std::string("RaycastVehicle::") + what + ": no wheel " + std::to_string(index) +
             " on '" + gameObject().name() + "'");
  return nullptr;
}

const WheelDef& RaycastVehicle::wheel(int index) const {
  const Wheel* found = At(index, "wheel");
  return found ? found->def : kNoWheel;
}

void RaycastVehicle::SetWheel(int index, const WheelDef& wheel) {
  if (Wheel* found = At(index, "SetWheel")) found->def = Checked(wheel, gameObject());
}

void RaycastVehicle::SetWheelObject(int index, GameObject* object) {
  if (Wheel* found = At(index, "SetWheelObject")) found->object = Ref<GameObject>(object);
}

GameObject* RaycastVehicle::wheelObject(int index) const {
  const Wheel* found = At(index, "wheelObject");
  return found ? found->object.get() : nullptr;
}

void RaycastVehicle::SetSteering(int index, float degrees) {
  if (Wheel* found = At(index, "SetSteering")) {
    found->steering_deg = Usable(degrees, "steering", gameObject());
  }
}

float RaycastVehicle::steering(int index) const {
  const Wheel* found = At(index, "steering");
  return found ? found->steering_deg : 0.0f;
}

void RaycastVehicle::SetEngineForce(int index, float newtons) {
  if (Wheel* found = At(index, "SetEngineForce")) {
    found->engine_N = Usable(newtons, "engine force", gameObject());
  }
}

void RaycastVehicle::SetBrake(int index, float newtons) {
  if (Wheel* found = At(index, "SetBrake")) {
    // Usable comes first so that no NaN reaches max; -50 becomes 0.
    found->brake_N = std::max(0.0f, Usable(newtons, "brake force", gameObject()));
  }
}

const WheelContact& RaycastVehicle::contact(int index) const {
  const Wheel* found = At(index, "contact");
  return found ? found->contact : kNoContact;
}

float RaycastVehicle::forwardSpeed() const {
  const auto* body = gameObject().GetComponent<Rigidbody>();
  // Sideways motion does not count: 3 m/s ahead with 4 m/s across gives 3.
  return body ? glm::dot(body->velocity(), transform().forward()) : 0.0f;
}

void RaycastVehicle::PoseWheels(float fraction) {
  for (const Wheel& wheel : wheels_) {
    GameObject* object = wheel.object.get();
    if (!object) continue;
    // Fraction 0 gives the older step and 1 the newer: from 0.20 m to 0.16 m, 0.25 gives 0.19 m.
    const float length = glm::mix(wheel.lastSuspension_m, wheel.contact.suspension_m, fraction);
    const float spin = glm::mix(wheel.lastSpin_deg, wheel.contact.spin_deg, fraction);
    // Negative camber tilts the top towards the middle: about +z on the left, -z on the right.
    const float inwards = wheel.def.mount_m.x < 0.0f ? 1.0f : -1.0f;
    const Quat steer = glm::angleAxis(glm::radians(wheel.steering_deg), kUp);
    const Quat camber = glm::angleAxis(glm::radians(inwards * wheel.def.camber_deg), kForward);
    const Quat roll = glm::angleAxis(glm::radians(spin), kRight);
    Transform& pose = object->transform();
    pose.SetLocalPosition(wheel.def.mount_m - kUp * length);
    // The rightmost turn applies first: the wheel rolls about its own axle, which is then cambered
    // and steered.
    pose.SetLocalRotation(steer * camber * roll);
  }
}

void RaycastVehicle::OnEnable() {
  scene().System<PhysicsWorld>().Add(*this);
}

void RaycastVehicle::OnDisable() {
  if (world_) world_->Remove(*this);
}

}  // namespace engine
