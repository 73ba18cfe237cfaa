/*
 * Derives world poses from local ones on demand and keeps the results until something above
 * changes. Reading a kept value arms the transform and its ancestors; a change calls Moved, which
 * disarms the subtree, raises versions and tells watchers. Code that alters a local value or the
 * parent must therefore call Moved, or stale world values remain.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/GameObject.h"

namespace engine {

Vec3 Transform::position() const {
  // A root's local value is its world value, so nothing is kept and reading it does not arm.
  if (!parent_) return localPosition_;
  if (!positionKnown_) {
    position_ = parent_->TransformPoint(localPosition_);
    Arm();
    positionKnown_ = true;
  }
  return position_;
}

Quat Transform::rotation() const {
  if (!parent_) return localRotation_;
  if (!rotationKnown_) {
    rotation_ = parent_->rotation() * localRotation_;
    Arm();
    rotationKnown_ = true;
  }
  return rotation_;
}

// Multiplied per axis up the chain, ignoring rotation, and computed anew on each call.
Vec3 Transform::lossyScale() const {
  return parent_ ? parent_->lossyScale() * localScale_ : localScale_;
}

void Transform::SetPosition(Vec3 world) {
  SetLocalPosition(parent_ ? parent_->InverseTransformPoint(world) : world);
}

void Transform::SetRotation(Quat world) {
  SetLocalRotation(parent_ ? glm::inverse(parent_->rotation()) * world : world);
}

void Transform::SetPositionAndRotation(Vec3 world, Quat rotation) {
  SetPosition(world);
  SetRotation(rotation);
}

Mat4 Transform::localToWorld() const {
  if (!localToWorldKnown_) {
    const Mat4 local = glm::translate(Mat4(1.0f), localPosition_) * glm::mat4_cast(localRotation_) *
                       glm::scale(Mat4(1.0f), localScale_);
    localToWorld_ = parent_ ? parent_->localToWorld() * local : local;
    Arm();
    localToWorldKnown_ = true;
  }
  return localToWorld_;
}

void Transform::Arm() const {
  // Can stop at the first armed ancestor, since everything above that one is armed too.
  for (const Transform* t = this; t && !t->armed_; t = t->parent_) t->armed_ = true;
}

void Transform::Moved() {
  // Three moves with no read between them raise the version once, and the later two cost nothing.
  if (!armed_) return;
  armed_ = false;
  localToWorldKnown_ = false;
  positionKnown_ = false;
  rotationKnown_ = false;
  ++worldPoseVersion_;
  for (TransformWatcher* watcher = watchers_; watcher; watcher = watcher->nextWatcher_) {
    watcher->TransformMoved();
  }
  for (Transform* child : children_) child->Moved();
}

void Transform::Watch(TransformWatcher& watcher) {
  // A watcher carries a single link, so it can be in only one transform's list at a time.
  watcher.nextWatcher_ = watchers_;
  watchers_ = &watcher;
}

void Transform::Unwatch(TransformWatcher& watcher) {
  // Walks the links rather than the watchers, so removing the first needs no special case; an
  // unknown watcher changes nothing.
  for (TransformWatcher** link = &watchers_; *link; link = &(*link)->nextWatcher_) {
    if (*link == &watcher) {
      *link = watcher.nextWatcher_;
      watcher.nextWatcher_ = nullptr;
      return;
    }
  }
}

Vec3 Transform::TransformPoint(Vec3 local) const {
  // Scale, then rotation, then offset: (1,0,0) with scale 2, no rotation and position (5,0,0)
  // gives (7,0,0).
  const Vec3 p = localPosition_ + localRotation_ * (localScale_ * local);
  return parent_ ? parent_->TransformPoint(p) : p;
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
  const Vec3 inParent = parent_ ? parent_->InverseTransformPoint(world) : world;
  const Vec3 unrotated = glm::inverse(localRotation_) * (inParent - localPosition_);
  // An axis scaled to zero cannot be undone, so it yields 0 instead of infinity.
  auto safeDivide = [](float v, float s) { return s == 0.0f ? 0.0f : v / s; };
  return {safeDivide(unrotated.x, localScale_.x), safeDivide(unrotated.y, localScale_.y),
          safeDivide(unrotated.z, localScale_.z)};
}

void Transform::RotateYaw(float degrees) {
  // Multiplying from the left turns about the world axis, not the object's own.
  SetRotation(AngleAxis(degrees, kUp) * rotation());
}

void Transform::LookAt(Vec3 worldTarget, Vec3 up) {
  SetRotation(LookRotation(worldTarget - position(), up));
}

void Transform::SetParent(Transform* parent, bool keepWorldPose) {
  if (parent == parent_) return;
  if (parent && (parent == this || parent->IsChildOf(*this))) {
    throw std::logic_error("a transform cannot become a child of its own descendant");
  }
  // Read before detaching, while the old parent chain still defines them.
  const Vec3 worldPosition = position();
  const Quat worldRotation = rotation();
  const Vec3 worldScale = lossyScale();
  DetachFromParent();
  parent_ = parent;
  if (parent_) parent_->children_.push_back(this);
  if (keepWorldPose) {
    SetPosition(worldPosition);
    SetRotation(worldRotation);
    const Vec3 parentScale = parent_ ? parent_->lossyScale() : Vec3(1.0f);
    // World scale 2 under a parent scale of 4 becomes 0.5 locally; under a zero scale the world
    // value is taken as it is.
    auto safeDivide = [](float v, float s) { return s == 0.0f ? v : v / s; };
    SetLocalScale({safeDivide(worldScale.x, parentScale.x), safeDivide(worldScale.y, parentScale.y),
                   safeDivide(worldScale.z, parentScale.z)});
  }
  // A former root skips the Moved in DetachFromParent, and without keepWorldPose no setter ran
  // either, so this drops its old world values.
  Moved();
  owner_.OnParentChanged();
}

std::size_t Transform::siblingIndex() const {
  if (!parent_) return 0;
  const auto& siblings = parent_->children_;
  return static_cast<std::size_t>(std::find(siblings.begin(), siblings.end(), this) -
                                  siblings.begin());
}

void Transform::SetSiblingIndex(std::size_t index) {
  if (!parent_) return;
  auto& siblings = parent_->children_;
  siblings.erase(std::find(siblings.begin(), siblings.end(), this));
  // Clamped after the removal: with three siblings, index 9 becomes 2, the last place.
  index = std::min(index, siblings.size());
  siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(index), this);
}

bool Transform::IsChildOf(const Transform& ancestor) const {
  for (const Transform* t = parent_; t; t = t->parent_) {
    if (t == &ancestor) return true;
  }
  return false;
}

void Transform::DetachFromParent() {
  if (!parent_) return;
  auto& siblings = parent_->children_;
  siblings.erase(std::find(siblings.begin(), siblings.end(), this));
  parent_ = nullptr;
  Moved();
}

}  // namespace engine
