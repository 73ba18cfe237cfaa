#pragma once

#include <memory>
#include <optional>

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

  btRigidBody& body() { return *body_; }
  const btRigidBody& body() const { return *body_; }
  bool kinematic() const { return kinematic_; }
  int group() const;
  // Whether its compound holds any solid collider.
  bool hasChildren() const { return compound_->getNumChildShapes() > 0; }

  // Only while the body is out of the world: its group changes with it.
  void SetKinematic(bool kinematic);
  // Mass, gravity and constraints from the component, applied when they differ.
  void ApplySettings(float mass, bool useGravity, RigidbodyConstraints constraints, Vec3 gravity);

  void Teleport(Vec3 worldPosition, Quat worldRotation);
  void MoveKinematic(Vec3 worldPosition, Quat worldRotation);

  void AddChild(ColliderProxy& child, Vec3 localPosition, Quat localRotation);
  void MoveChild(ColliderProxy& child, Vec3 localPosition, Quat localRotation);
  void RemoveChild(ColliderProxy& child);

  Vec3 velocity() const;
  void SetVelocity(Vec3 velocity);
  Vec3 angularVelocity() const;
  void SetAngularVelocity(Vec3 velocity);
  bool IsSleeping() const;
  void AddForce(Vec3 force, ForceMode mode);
  void WakeUp() { body_->activate(true); }

 private:
  void UpdateMassProperties();
  void UpdateGravity();

  std::unique_ptr<btCompoundShape> compound_;
  std::unique_ptr<btRigidBody> body_;
  bool kinematic_ = false;
  float mass_ = 1.0f;
  bool useGravity_ = true;
  RigidbodyConstraints constraints_ = RigidbodyConstraints::None;
  Vec3 gravity_{0.0f};
};

}  // namespace engine
