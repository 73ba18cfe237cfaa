#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Scene.h"
#include "engine/physics/ProxyQueue.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

class BodyProxy;
class BulletScene;
class CharacterController;
class Collider;
class ColliderProxy;
class GameObject;
class RaycastVehicle;
class Rigidbody;
class TriggerContacts;
class VehicleProxy;
struct ColliderShape;
struct TriggerEvent;

// The scene's physics: every active and enabled Collider, Rigidbody and CharacterController
// registers here (scene.System<PhysicsWorld>()). The frame loop steps it once per fixed step,
// after FixedUpdate (OnFixedStep).
//
// Each step first picks up what game code changed since the last one: transforms (a moved
// object is teleported there), collider fields set through their setters and rigidbody
// settings. Then it simulates, writes the pose of every moving dynamic body back to its
// transform, and sends the trigger messages.
//
// Triggers: a pair of colliders of which at least one is a trigger reports OnTriggerEnter at
// the first step they overlap, OnTriggerStay at each later step they still do and
// OnTriggerExit at the first step they no longer do. Every active and enabled component of
// both objects hears it (and of the object of each side's rigidbody, when that is another
// one), with the other side's collider as the argument. A pair reports only when at least one
// side moves: it has a Rigidbody (dynamic or kinematic) or a CharacterController on its object
// or an ancestor, or is the controller itself. Two fixtures (a shelf and a zone around it)
// never report; neither do two colliders moving with the same body. A collider that is
// disabled, deactivated or destroyed leaves without an Exit to anyone, and reports Enter again
// once it is back and overlapping. A step sends its exits first, then enters, then stays; a
// callback that disables, deactivates or destroys either side of a pair ends that pair's
// message there, and the other messages go on.
//
// Queries see the world as of the last Step (or SyncTransforms): objects moved by game code
// since are found where they were. Colliders added since are seen as they are now.
//
// Drawing between steps: after the frame's fixed steps (OnFixedStepsDone) every dynamic body
// with `interpolate` is put, for the frame, that fraction of a step past its pose of the step
// before the last towards the last one; the next step goes on from the last step's pose unless
// game code moved the body meanwhile. Raycast vehicles pose their wheels likewise.
class PhysicsWorld : public SceneSystem {
 public:
  explicit PhysicsWorld(Scene& scene);
  ~PhysicsWorld() override;
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  Vec3 gravity() const { return gravity_; }
  void SetGravity(Vec3 gravity);

  void Step(float dt);
  void OnFixedStep(float dt) override { Step(dt); }
  void OnFixedStepsDone(float fraction) override;
  // Picks up moved transforms and changed fields now rather than at the next Step.
  void SyncTransforms();

  // The nearest collider along the ray within maxDistance (at most kMaxRayDistance). A ray
  // starting inside a collider does not hit it.
  bool Raycast(Vec3 origin, Vec3 direction, float maxDistance, RaycastHit* hit = nullptr,
               bool hitTriggers = false);
  // Colliders touching or inside the box (or ball), ordered by instance id.
  std::vector<Collider*> OverlapBox(Vec3 center, Vec3 halfExtents,
                                    Quat rotation = Quat(1.0f, 0.0f, 0.0f, 0.0f),
                                    bool includeTriggers = false);
  std::vector<Collider*> OverlapSphere(Vec3 center, float radius, bool includeTriggers = false);

  std::size_t colliderCount() const { return colliders_.size(); }
  std::size_t rigidbodyCount() const { return bodies_.size(); }
  std::size_t vehicleCount() const { return vehicles_.size(); }
  // Trigger pairs overlapping at the last step.
  std::size_t triggerPairCount() const;

  static constexpr float kMaxRayDistance = 100000.0f;

 private:
  friend class Collider;
  friend class Rigidbody;
  friend class CharacterController;
  friend class RaycastVehicle;

  // The body or character colliders below an object move with.
  struct Mover {
    BodyProxy* body = nullptr;
    const void* key = nullptr;
  };
  struct SweepHit {
    float distance = 0.0f;
    Vec3 point{0.0f};
    Vec3 normal{0.0f};
  };

  void Add(Collider& collider);
  void Remove(Collider& collider);
  void Add(Rigidbody& rigidbody);
  void Remove(Rigidbody& rigidbody);
  void Add(RaycastVehicle& vehicle);
  void Remove(RaycastVehicle& vehicle);
  Rigidbody* AttachedRigidbody(const Collider& collider) const;

  // For the character controller: its capsule's first hit moving from `from` to `to`, and a
  // position near `at` where it overlaps nothing solid.
  std::optional<SweepHit> SweepCharacter(const CharacterController& character,
                                         const ColliderShape& shape, Vec3 from, Vec3 to);
  Vec3 PushOutCharacter(const CharacterController& character, const ColliderShape& shape, Vec3 at);
  // The first solid along a segment, not counting the character.
  std::optional<SweepHit> CastCharacterRay(const CharacterController& character, Vec3 from,
                                           Vec3 to);
  void CharacterMoved(const CharacterController& character);

  void DropDestroyed();
  void SyncFresh();
  void SyncBody(BodyProxy& body);
  // Puts the body into Bullet's world or takes it out as it now needs, then refreshes its
  // bounds there.
  void RefreshBody(BodyProxy& body);
  void SyncCollider(ColliderProxy& proxy);
  // Placed, and its transform, offset, trigger flag and shape are as when it was last synced.
  bool Unchanged(const ColliderProxy& proxy) const;
  // Its offset, trigger flags or shape fields differ from when it was last synced.
  bool FieldsEdited(const ColliderProxy& proxy) const;
  // A setter of the collider changed a field: the next step looks at it.
  void FieldsChanged(Collider& collider);
  void NoteSynced(ColliderProxy& proxy);
  // Places the collider anew when what it is attached to, its trigger flag or its shape
  // changed; returns whether it did.
  bool RefreshPlacement(ColliderProxy& proxy);
  void Place(ColliderProxy& proxy);
  void Unplace(ColliderProxy& proxy);
  void UpdatePose(ColliderProxy& proxy);
  std::pair<Vec3, Quat> PoseFor(const ColliderProxy& proxy) const;
  Mover FindMover(const ColliderProxy& proxy) const;
  void AddMover(GameObject& object, Mover mover);
  void RemoveMover(const GameObject& object, const void* key);
  void RemoveCollider(ColliderProxy& proxy);
  void WakeBodiesAround(const ColliderProxy& proxy);
  void WriteBackBodies();
  // Interpolated bodies drawn between steps go back to the last step's pose, unless game code
  // moved them since.
  void ReturnDrawnBodies();
  // Builds or takes down each vehicle's Bullet side as its body now allows, and hands Bullet
  // the wheels for a step of `dt`.
  void SyncVehicles(float dt);
  void Deliver(const TriggerEvent& event);
  std::vector<Collider*> Overlap(const ColliderShape& shape, Vec3 center, Quat rotation,
                                 bool includeTriggers);

  const Scene& scene_;
  std::unique_ptr<BulletScene> bullet_;
  std::vector<std::unique_ptr<ColliderProxy>> colliders_;
  std::vector<std::unique_ptr<BodyProxy>> bodies_;
  std::vector<std::unique_ptr<VehicleProxy>> vehicles_;
  ProxyQueue fresh_;  // added since the last sync
  // Moved, edited through a setter, re-placed or not yet placed since the last step: the only
  // ones the step looks at, which spares the many fixtures that never change.
  ProxyQueue moved_;
  std::unordered_map<const GameObject*, Mover> movers_;
  std::unique_ptr<TriggerContacts> contacts_;
  std::vector<std::pair<ColliderProxy*, ColliderProxy*>> overlaps_;  // reused every step
  std::vector<TriggerEvent> events_;
  Vec3 gravity_{0.0f, -9.81f, 0.0f};
  bool stepping_ = false;
};

}  // namespace engine
