#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include <btBulletCollisionCommon.h>

#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/physics/ColliderShape.h"
#include "engine/physics/ProxyQueue.h"

namespace engine {

class BodyProxy;
class Collider;

// What a registered collider is to the simulation.
enum class ColliderRole {
  StaticSolid,    // blocks, never moves by itself
  StaticTrigger,  // reports, never moves by itself
  MovingSolid,    // rides on a character
  MovingTrigger,  // rides on a rigidbody or a character
  Character,      // the character controller's own capsule
  CompoundChild,  // a solid piece of a rigidbody's compound shape
};

// The simulation's record of one registered collider: its Bullet shape and, unless it is a
// child of a rigidbody's compound, its own collision object. Every Bullet shape of a collider
// points back here through its user pointer.
class ColliderProxy final : private TransformWatcher {
 public:
  // Joins `moved` whenever its transform's world pose changes.
  ColliderProxy(Collider& collider, bool isCharacter, ProxyQueue& moved);
  ~ColliderProxy();
  ColliderProxy(const ColliderProxy&) = delete;
  ColliderProxy& operator=(const ColliderProxy&) = delete;

  Collider& collider;
  const std::uint64_t id;  // the collider's instance id, for a stable order of pairs
  const bool isCharacter;
  std::size_t index = 0;                   // in the world's list
  std::size_t freshAt = ProxyQueue::kOut;  // in the world's colliders added since the last sync
  std::size_t movedAt = ProxyQueue::kOut;  // in the world's colliders to look at next step

  // What the collider was placed as; the world re-places it when any of these change.
  BodyProxy* body = nullptr;    // the rigidbody it moves with
  const void* mover = nullptr;  // the body or character it moves with; null when static
  bool isTrigger = false;
  bool triggersOnly = false;  // a trigger that meets triggers only
  bool solidsOnly = false;    // a trigger that meets solids only
  ColliderShape scaledShape;
  Vec3 scale{1.0f};  // the lossy scale scaledShape was made for
  ColliderRole role = ColliderRole::StaticSolid;
  // The transform's world pose version and the offset the pose was last taken at: while both
  // hold, the pose given to Bullet is still right and the step skips working it out.
  std::uint32_t poseVersion = 0;
  Vec3 center{0.0f};
  Vec3 shapeFields{0.0f};  // the collider's, when last synced

  std::unique_ptr<btConvexInternalShape> shape;
  std::unique_ptr<btCollisionObject> object;  // null for compound children and while unplaced
  // The pose last given to Bullet: world space, or relative to the body for compound children.
  Vec3 position{0.0f};
  Quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
  bool warnedBadPose = false;
  // Its Bullet object as the narrowphase last saw it (BulletScene): a pair of colliders
  // neither of which moved keeps the contacts found before.
  struct Seen {
    std::uint64_t step = 0;
    int revision = -1;  // Bullet's count of changes to the object
    bool moved = true;  // between the look before and the one at `step`
  } seen;

  bool placed() const { return shape != nullptr; }
  int group() const;
  // The groups it meets.
  int mask() const;
  // Builds `shape` and, for a role other than CompoundChild, `object` at the given world pose.
  void Build(ColliderRole placedRole, Vec3 worldPosition, Quat worldRotation);
  void Clear();
  void SetObjectPose(Vec3 worldPosition, Quat worldRotation);

 private:
  void TransformMoved() override;

  ProxyQueue& moved_;
};

template <class Visit>
void ProxyQueue::Drain(Visit&& visit) {
  draining_.swap(items_);
  for (ColliderProxy* proxy : draining_) {
    if (!proxy) continue;
    proxy->*slot_ = kOut;
    visit(*proxy);
  }
  draining_.clear();
}

// The collider behind a Bullet object, or behind one child of its compound shape. Inline, as
// the step asks them of every trigger pair and every narrowphase pair.
inline ColliderProxy* ProxyOf(const btCollisionShape& leafShape) {
  return static_cast<ColliderProxy*>(leafShape.getUserPointer());
}
inline ColliderProxy* ProxyOf(const btCollisionObject& object, int childIndex) {
  const btCollisionShape* shape = object.getCollisionShape();
  if (shape->isCompound()) {
    const auto* compound = static_cast<const btCompoundShape*>(shape);
    if (childIndex < 0 || childIndex >= compound->getNumChildShapes()) return nullptr;
    shape = compound->getChildShape(childIndex);
  }
  return ProxyOf(*shape);
}
// What the object moves with (pairs with the same mover never meet); null for static ones.
const void* MoverOf(const btCollisionObject& object);
inline bool IsTriggerObject(const btCollisionObject& object) {
  return (object.getCollisionFlags() & btCollisionObject::CF_NO_CONTACT_RESPONSE) != 0;
}

// Tags in btCollisionObject's user index telling what its user pointer is.
inline constexpr int kColliderObject = 1;
inline constexpr int kBodyObject = 2;

}  // namespace engine
