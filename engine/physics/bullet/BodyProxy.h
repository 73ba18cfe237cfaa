#pragma once

#include <memory>
#include <optional>
#include <utility>

#include <btBulletDynamicsCommon.h>

#include "engine/core/Math.h"
#include "engine/physics/RigidbodyConstraints.h"

namespace engine {

class ColliderProxy;
class Rigidbody;
enum class ForceMode;

// The simulation's record of one registered rigidbody: a Bullet body whose compound shape
// holds the solid colliders attached to it.
class BodyProxy {
 public:
  BodyProxy(Rigidbody& rigidbody, Vec3 gravity);
  ~BodyProxy();
  BodyProxy(const BodyProxy&) = delete;
  BodyProxy& operator=(const BodyProxy&) = delete;

  Rigidbody& rigidbody;
  std::size_t index = 0;  // in the world's list
  // The transform's pose when last synced, to notice game code moving it.
  Vec3 position{0.0f};
  Quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
  // Where a kinematic MovePosition/MoveRotation takes it this step.
  std::optional<btTransform> kinematicTarget;
  bool warnedBadPose = false;
  bool inWorld = false;  // in Bullet's world (PhysicsWorld::RefreshBody)
  // An interpolated body's poses after its last two steps, and whether its transform shows a
  // pose between them rather than the last step's.
  struct Steps {
    Vec3 fromPosition{0.0f};
    Quat fromRotation{1.0f, 0.0f, 0.0f, 0.0f};
    Vec3 toPosition{0.0f};
    Quat toRotation{1.0f, 0.0f, 0.0f, 0.0f};
    bool known = false;
    bool drawnBetween = false;
  } steps;

  btRigidBody& body() { return *body_; }
  const btRigidBody& body() const { return *body_; }
  bool kinematic() const { return kinematic_; }
  // Every axis frozen: the simulation cannot move it.
  bool frozen() const { return constraints_ == RigidbodyConstraints::FreezeAll; }
  int group() const;
  // Whether its compound holds any solid collider.
  bool hasChildren() const { return compound_->getNumChildShapes() > 0; }

  // Only while the body is out of the world: its group changes with it.
  void SetKinematic(bool kinematic);
  // Mass, gravity and constraints from the component, applied when they differ.
  void ApplySettings(float mass, bool useGravity, RigidbodyConstraints constraints, Vec3 gravity);
  bool HasSettings(float mass, bool useGravity, RigidbodyConstraints constraints,
                   Vec3 gravity) const {
    return mass == mass_ && useGravity == useGravity_ && constraints == constraints_ &&
           gravity == gravity_;
  }
  // Bullet's body sits at the centre of mass; the transform stays where it is.
  void SetCenterOfMass(Vec3 local);
  Vec3 centerOfMass() const { return centerOfMass_; }

  // Poses are the transform's (the object's origin), not the centre of mass's. A kinematic body
  // out of Bullet's world (a walker carrying only triggers) meets nothing there: its teleports
  // wait until it joins the world (Unpark) or its pose is asked for.
  void Teleport(Vec3 worldPosition, Quat worldRotation);
  void Unpark();
  void MoveKinematic(Vec3 worldPosition, Quat worldRotation);
  std::pair<Vec3, Quat> pose() const;

  void AddChild(ColliderProxy& child, Vec3 localPosition, Quat localRotation);
  void MoveChild(ColliderProxy& child, Vec3 localPosition, Quat localRotation);
  void RemoveChild(ColliderProxy& child);

  Vec3 velocity() const;
  void SetVelocity(Vec3 velocity);
  Vec3 angularVelocity() const;
  void SetAngularVelocity(Vec3 velocity);
  bool IsSleeping() const;
  void AddForce(Vec3 force, ForceMode mode);
  void AddForceAtPosition(Vec3 force, Vec3 worldPoint, ForceMode mode);
  void WakeUp() { body_->activate(true); }

 private:
  void UpdateMassProperties();
  void UpdateGravity();
  btTransform BulletPose(Vec3 worldPosition, Quat worldRotation) const;
  void Place(const btTransform& pose);
  // The force or impulse the mode asks for, and whether it acts at once.
  std::pair<btVector3, bool> Push(Vec3 force, ForceMode mode) const;

  std::unique_ptr<btCompoundShape> compound_;
  std::unique_ptr<btRigidBody> body_;
  std::optional<std::pair<Vec3, Quat>> parked_;  // the last teleport's pose, while it waits
  bool kinematic_ = false;
  float mass_ = 1.0f;
  bool useGravity_ = true;
  RigidbodyConstraints constraints_ = RigidbodyConstraints::None;
  Vec3 gravity_{0.0f};
  Vec3 centerOfMass_{0.0f};
};

}  // namespace engine
