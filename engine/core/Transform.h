#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class GameObject;

// Hears of every change to the world pose of a transform it watches (Transform::Watch): the
// same changes worldPoseVersion counts, told as they happen so the watcher need not look at
// transforms that stayed put. Like the version, it hears only after the version (or a world
// value) was read since the last change.
class TransformWatcher {
 public:
  virtual void TransformMoved() = 0;

 protected:
  TransformWatcher() = default;
  ~TransformWatcher() = default;
  TransformWatcher(const TransformWatcher&) = delete;
  TransformWatcher& operator=(const TransformWatcher&) = delete;

 private:
  friend class Transform;
  TransformWatcher* nextWatcher_ = nullptr;
};

// Position, rotation and scale of a game object relative to its parent, and its ordered
// children. World values are derived from the parent chain on demand; the world matrix, position
// and rotation are kept until this transform or one above it changes, since the renderer, the
// physics and the walkers ask for them every frame and most never move.
class Transform {
 public:
  explicit Transform(GameObject& owner) : owner_(owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  GameObject& gameObject() const { return owner_; }

  Vec3 localPosition() const { return localPosition_; }
  Quat localRotation() const { return localRotation_; }
  Vec3 localScale() const { return localScale_; }
  Vec3 localEulerAngles() const { return EulerFromQuat(localRotation_); }
  void SetLocalPosition(Vec3 p) {
    localPosition_ = p;
    Moved();
  }
  void SetLocalRotation(Quat q) {
    localRotation_ = glm::normalize(q);
    Moved();
  }
  void SetLocalEulerAngles(Vec3 degrees) {
    localRotation_ = QuatFromEuler(degrees);
    Moved();
  }
  void SetLocalScale(Vec3 s) {
    localScale_ = s;
    Moved();
  }

  Vec3 position() const;
  Quat rotation() const;
  Vec3 eulerAngles() const { return EulerFromQuat(rotation()); }
  Vec3 lossyScale() const;
  void SetPosition(Vec3 world);
  void SetRotation(Quat world);
  void SetEulerAngles(Vec3 degrees) { SetRotation(QuatFromEuler(degrees)); }
  void SetPositionAndRotation(Vec3 world, Quat rotation);

  Vec3 forward() const { return rotation() * kForward; }
  Vec3 right() const { return rotation() * kRight; }
  Vec3 up() const { return rotation() * kUp; }

  Mat4 localToWorld() const;
  // A number that changes whenever the world pose may have changed: whoever keeps it learns
  // of every later change to this transform, its parent chain or its place in the tree by
  // comparing, without walking the chain.
  std::uint32_t worldPoseVersion() const {
    Arm();  // from now on a change above reaches it
    return worldPoseVersion_;
  }
  // A watcher must stop watching before it or the transform goes.
  void Watch(TransformWatcher& watcher);
  void Unwatch(TransformWatcher& watcher);
  Vec3 TransformPoint(Vec3 local) const;
  Vec3 InverseTransformPoint(Vec3 world) const;
  Vec3 TransformDirection(Vec3 local) const { return rotation() * local; }

  void Translate(Vec3 worldDelta) { SetPosition(position() + worldDelta); }
  // Turns about the world up axis.
  void RotateYaw(float degrees);
  void LookAt(Vec3 worldTarget, Vec3 up = kUp);

  Transform* parent() const { return parent_; }
  // Re-parents; with keepWorldPose the object stays where it is in the world.
  void SetParent(Transform* parent, bool keepWorldPose = true);
  std::size_t childCount() const { return children_.size(); }
  Transform& GetChild(std::size_t index) const { return *children_.at(index); }
  const std::vector<Transform*>& children() const { return children_; }
  std::size_t siblingIndex() const;
  void SetSiblingIndex(std::size_t index);
  bool IsChildOf(const Transform& ancestor) const;

 private:
  friend class GameObject;
  friend class Scene;
  void DetachFromParent();
  // Forgets the kept world values of this transform and everything under it.
  void Moved();
  // Makes a change here or above reach this transform (Moved), as keeping a world value needs.
  void Arm() const;

  GameObject& owner_;
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  Vec3 localPosition_{0.0f};
  Quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
  Vec3 localScale_{1.0f};
  // Armed only while the parent is, so a transform that is not has none armed below it and a
  // change needs to go no further. Each kept value is known only while the transform is armed.
  mutable bool armed_ = false;
  mutable bool localToWorldKnown_ = false;
  mutable bool positionKnown_ = false;
  mutable bool rotationKnown_ = false;
  mutable Mat4 localToWorld_{1.0f};
  mutable Vec3 position_{0.0f};
  mutable Quat rotation_{1.0f, 0.0f, 0.0f, 0.0f};
  std::uint32_t worldPoseVersion_ = 0;  // counts the times an armed transform was moved
  TransformWatcher* watchers_ = nullptr;
};

}  // namespace engine
