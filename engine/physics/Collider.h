#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/Aabb.h"
#include "engine/physics/ColliderShape.h"
#include "engine/reflect/Reflect.h"

namespace engine {

class ColliderProxy;
class PhysicsWorld;
class Rigidbody;

// A shape the scene's PhysicsWorld knows while the component is active and enabled. Solid
// colliders block rigidbodies and character controllers; triggers only report overlaps
// (OnTriggerEnter/Stay/Exit). Changing a field through its setter, or the object's transform,
// takes effect at the next physics step.
class Collider : public Component {
  DK_COMPONENT(Collider, Component)

 public:
  ~Collider() override;

  bool isTrigger() const { return isTrigger_; }
  void SetTrigger(bool trigger) { SetField(isTrigger_, trigger); }
  // A trigger that meets other triggers only (a zone that looks for markers and walkers): it
  // never pairs with solid colliders, so a large one moving through a street costs nothing
  // for the walls and posts in it.
  bool meetsTriggersOnly() const { return meetsTriggersOnly_; }
  void SetMeetsTriggersOnly(bool only) { SetField(meetsTriggersOnly_, only); }
  // A trigger that meets solid colliders only (a zone asking whether anything stands in it):
  // other zones and the markers walkers look for pass through it unseen.
  bool meetsSolidsOnly() const { return meetsSolidsOnly_; }
  void SetMeetsSolidsOnly(bool only) { SetField(meetsSolidsOnly_, only); }
  // The offset of the shape from the object, in its local (scaled) space.
  Vec3 center() const { return center_; }
  void SetCenter(Vec3 center) { SetField(center_, center); }

  // The rigidbody this collider moves with (on its object or the nearest ancestor with one).
  Rigidbody* attachedRigidbody() const;
  // The box around the shape as its fields and transform are right now.
  Aabb bounds() const;

  // The shape in world units for a lossy scale of `scale`.
  virtual ColliderShape ScaledShape(Vec3 scale) const = 0;
  // The fields the shape is made from, as they are (a size; a radius; a radius and a height):
  // the world compares these to tell a real change, which costs less than making the scaled
  // shape.
  virtual Vec3 shapeFields() const = 0;
  // Where the shape sits in the world right now.
  Vec3 shapeCenter() const;
  Quat shapeRotation() const;

  void OnEnable() override;
  void OnDisable() override;

 protected:
  // The world this collider is registered with, or nullptr while it is not simulated.
  PhysicsWorld* world() const { return world_; }
  // Upright shapes (the character capsule) keep their axis along world Y.
  virtual bool followsRotation() const { return true; }
  // Stores a field the world builds the collider from (shape, offset, trigger flags): the world
  // looks at a collider at its next step only when told, so every such field is set here.
  template <class T>
  void SetField(T& field, T value) {
    if (field == value) return;
    field = value;
    FieldsChanged();
  }

 private:
  friend class PhysicsWorld;

  void FieldsChanged();

  bool isTrigger_ = false;
  bool meetsTriggersOnly_ = false;
  bool meetsSolidsOnly_ = false;
  Vec3 center_{0.0f};

  PhysicsWorld* world_ = nullptr;
  ColliderProxy* proxy_ = nullptr;
};

}  // namespace engine
