#pragma once

#include <optional>

#include "engine/physics/Collider.h"
#include "engine/physics/EnumFlags.h"

namespace engine {

// Where the last move touched something.
enum class CollisionFlags : int { None = 0, Sides = 1 << 0, Above = 1 << 1, Below = 1 << 2 };
DK_FLAG_OPERATORS(CollisionFlags)

// An upright capsule moved by game code rather than by forces: Move sweeps it through the
// world, stopping at solid colliders and sliding along them, so it neither passes through thin
// walls nor sinks into floors; standing, it climbs walkable slopes and steps onto ledges up to
// stepOffset. It blocks rigidbodies and counts as a moving body for triggers.
// SetTrigger does not apply to it.
class CharacterController : public Collider {
  DK_COMPONENT(CharacterController, Collider)

 public:
  float radius() const { return radius_; }
  void SetRadius(float radius) { SetField(radius_, radius); }
  float height() const { return height_; }
  void SetHeight(float height) { SetField(height_, height); }
  // Plain fields: each move reads them, the world's step does not.
  float slopeLimit = 45.0f;  // degrees; steeper surfaces are walls
  float stepOffset = 0.3f;   // metres; a standing character steps onto ledges this high

  // Moves by `displacement` now, sliding along what is in the way.
  CollisionFlags Move(Vec3 displacement);
  // Walks at `velocity` (metres per second; its Y is ignored) for this frame's delta time,
  // falling under the world's gravity while not grounded. Returns isGrounded().
  bool SimpleMove(Vec3 velocity);

  // Standing on walkable ground after the last move.
  bool isGrounded() const { return grounded_; }
  CollisionFlags collisionFlags() const { return flags_; }
  // How fast the last move went, in metres per second.
  Vec3 velocity() const { return velocity_; }

  ColliderShape ScaledShape(Vec3 scale) const override;
  Vec3 shapeFields() const override { return Vec3(radius_, height_, 0.0f); }

 protected:
  bool followsRotation() const override { return false; }

 private:
  bool IsWalkable(Vec3 normal) const;
  // Where a horizontal move `motion`, blocked at `at` by something it touched at `touch`, ends
  // when it steps up onto it; nothing when it cannot (a wall, a steep slope, a ledge too high).
  std::optional<Vec3> StepUp(PhysicsWorld& physics, const ColliderShape& shape, Vec3 at,
                             Vec3 motion, Vec3 touch) const;

  float radius_ = 0.5f;
  float height_ = 2.0f;
  bool grounded_ = false;
  CollisionFlags flags_ = CollisionFlags::None;
  Vec3 velocity_{0.0f};
  float fallSpeed_ = 0.0f;
  bool warnedInactive_ = false;
};

}  // namespace engine
