#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/physics/WheelDef.h"
#include "engine/reflect/Reflect.h"

namespace engine {

class PhysicsWorld;
class VehicleProxy;

// What a wheel found at the last physics step.
struct WheelContact {
  bool grounded = false;
  float suspension_m = 0.0f;  // the spring's length now; its rest length while in the air
  float load_N = 0.0f;        // how hard the spring presses the tyre on the ground
  float grip = 1.0f;          // 1 while the tyre holds, less the more it slides
  float spin_deg = 0.0f;      // turned about the axle since the vehicle was built
  Vec3 point{0.0f};           // where the tyre touches the ground, world space
  Vec3 normal{0.0f, 1.0f, 0.0f};
};

// Wheels on springs under the dynamic Rigidbody of its object: at every physics step each
// wheel casts a ray down from its mount (Bullet's raycast vehicle), its spring and damper
// carry the body, and its tyre grips the ground, steers, drives and brakes. Triggers and the
// body's own colliders are not ground. Without an enabled dynamic Rigidbody on the object it
// waits for one.
//
// A wheel's object (SetWheelObject, a child of this object) is posed for every drawn frame at
// the wheel's centre, steered, cambered and turned; with the body's `interpolate` set it is
// drawn between the last two steps as the body is.
class RaycastVehicle : public Component {
  DK_COMPONENT(RaycastVehicle, Component)

 public:
  ~RaycastVehicle() override;

  // The new wheel's index. Unusable values are repaired (engine/physics/WheelDef.h).
  int AddWheel(const WheelDef& wheel);
  int wheelCount() const { return static_cast<int>(wheels_.size()); }
  // Out of range: a default wheel (and an error line).
  const WheelDef& wheel(int index) const;
  // Taken at the next step; unusable values are repaired.
  void SetWheel(int index, const WheelDef& wheel);
  void SetWheelObject(int index, GameObject* object);
  GameObject* wheelObject(int index) const;

  // Held until set again. Degrees about the body's up, positive turning to the right.
  void SetSteering(int index, float degrees);
  float steering(int index) const;
  // Newtons at the tyre, positive driving forwards. A driven wheel does not brake.
  void SetEngineForce(int index, float newtons);
  // The most force, in newtons, the tyre may hold the wheel back with.
  void SetBrake(int index, float newtons);
  const WheelContact& contact(int index) const;

  // Metres per second along the body's forward, negative while going backwards.
  float forwardSpeed() const;

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class PhysicsWorld;
  friend class VehicleProxy;

  struct Wheel {
    WheelDef def;
    Ref<GameObject> object;
    float steering_deg = 0.0f;
    float engine_N = 0.0f;
    float brake_N = 0.0f;
    WheelContact contact;
    // The spring and the turn at the step before the last, to draw between the two.
    float lastSuspension_m = 0.0f;
    float lastSpin_deg = 0.0f;
  };

  Wheel* At(int index, const char* what);
  const Wheel* At(int index, const char* what) const;
  // Poses the wheel objects `fraction` of a step past the step before the last.
  void PoseWheels(float fraction);

  PhysicsWorld* world_ = nullptr;
  VehicleProxy* proxy_ = nullptr;
  std::vector<Wheel> wheels_;
};

}  // namespace engine
