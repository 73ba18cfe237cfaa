#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/RigidbodyConstraints.h"
#include "engine/reflect/Reflect.h"

namespace engine {

class BodyProxy;
class PhysicsWorld;

enum class ForceMode {
  Force,           // newtons, over the step
  Acceleration,    // metres per second squared, whatever the mass
  Impulse,         // newton seconds, at once
  VelocityChange,  // metres per second, at once, whatever the mass
};

// Makes its object (with the solid colliders on it and its children) a simulated body. A
// dynamic body falls and is pushed, and its pose is written back to the transform after each
// physics step; a kinematic one moves only where it is put (MovePosition/MoveRotation, or its
// transform) and pushes dynamic bodies aside. The settings are read at every step. Moving the
// transform directly teleports the body at the next step.
//
// With `interpolate`, a dynamic body's transform is drawn between its last two steps for every
// frame (PhysicsWorld's after-fixed-steps hook), so a body followed by a camera moves smoothly
// whatever the frame rate; the simulation itself goes on from where the last step left it.
class Rigidbody : public Component {
  DK_COMPONENT(Rigidbody, Component)

 public:
  ~Rigidbody() override;

  float mass = 1.0f;  // kilograms; must be positive
  bool isKinematic = false;
  bool useGravity = true;
  RigidbodyConstraints constraints = RigidbodyConstraints::None;
  bool interpolate = false;
  // Where the mass is balanced, in the object's local space (metres); a car's sits low, so that
  // it leans in a turn rather than rolls over.
  Vec3 centerOfMass{0.0f};

  Vec3 worldCenterOfMass() const;

  // Metres per second; frozen axes stay still.
  Vec3 velocity() const;
  void SetVelocity(Vec3 velocity);
  // Radians per second about each world axis.
  Vec3 angularVelocity() const;
  void SetAngularVelocity(Vec3 velocity);
  bool IsSleeping() const;

  // Where the body goes at the next step. Kinematic bodies travel there (pushing what is in
  // the way); dynamic ones are placed there, keeping their velocity.
  void MovePosition(Vec3 position);
  void MoveRotation(Quat rotation);
  // Ignored by kinematic bodies. A force at a point away from the centre of mass also turns the
  // body; `worldPoint` is in metres in world space.
  void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);
  void AddForceAtPosition(Vec3 force, Vec3 worldPoint, ForceMode mode = ForceMode::Force);

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class PhysicsWorld;

  PhysicsWorld* world_ = nullptr;
  BodyProxy* proxy_ = nullptr;
  // Kept while not simulated, handed over when the body joins the world.
  Vec3 velocity_{0.0f};
  Vec3 angularVelocity_{0.0f};
  std::optional<Vec3> movePosition_;
  std::optional<Quat> moveRotation_;
};

}  // namespace engine
