/*
 * Mirrors the scene's colliders, rigidbodies and raycast vehicles into a Bullet world, steps that
 * world and carries the results back. Each registered component gets a proxy here, which records
 * the pose and fields last handed to Bullet; a sync compares the component with that record and
 * passes on the differences. Step runs in a fixed order: undo the drawn poses, sync bodies, then
 * colliders, then vehicles, simulate, write poses back, deliver trigger messages. Colliders find
 * what carries them through movers_, keyed by game object, so adding or removing a body or
 * character places the colliders it carries anew. Queries sync newly added colliders first, except
 * the character's ray, which goes straight to Bullet.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <tuple>

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RaycastVehicle.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/TriggerContacts.h"
#include "engine/physics/bullet/BodyProxy.h"
#include "engine/physics/bullet/BulletMath.h"
#include "engine/physics/bullet/BulletScene.h"
#include "engine/physics/bullet/BulletShapes.h"
#include "engine/physics/bullet/ColliderProxy.h"
#include "engine/physics/bullet/VehicleProxy.h"

namespace engine {
namespace {

// Compound children are placed relative to their moving body, which rounds differently every step;
// only real changes should rebuild the compound.
constexpr float kChildTolerance = 1e-5f;
// Overlaps shallower than this are left to the character's skin.
constexpr float kPenetrationSlop = 1e-4f;
// Each push resolves just the deepest overlap, which can press the capsule into something else.
// The cap ends the loop when two walls keep pushing it back and forth, so the result may then
// still overlap.
constexpr int kMaxPushOuts = 4;

bool Near(Vec3 a, Vec3 b) {
  return glm::all(glm::lessThanEqual(glm::abs(a - b), Vec3(kChildTolerance)));
}
// A quaternion and its negation are the same rotation, hence the absolute value. For unit
// quaternions the dot is the cosine of half the angle between them: the limit of 1 - 1e-6 allows
// about 0.0028 radians.
bool Near(Quat a, Quat b) {
  return std::abs(glm::dot(a, b)) >= 1.0f - kChildTolerance * 0.1f;
}

// Warns once for each run of bad poses: the flag stays set until UsablePose sees a good pose and
// clears it. It returns false so that UsablePose can pass the answer straight on.
[[gnu::noinline]] bool RefusePose(bool& warned, const GameObject& object) {
  if (!warned) {
    Log::Warning("Physics ignores '" + object.name() +
                 "' while its position or rotation is not a number");
  }
  warned = true;
  return false;
}

// Asked for every moving body and collider at every step: the usual answer stays inline.
inline bool UsablePose(Vec3 position, Quat rotation, bool& warned, const GameObject& object) {
  if (!IsFinite(position) || !IsFinite(rotation)) return RefusePose(warned, object);
  warned = false;
  return true;
}

// Reads isCharacter, isTrigger, body and mover, so these must be set before a role is asked for.
// The order of the tests matters: a trigger below a rigidbody has a body too, yet must become a
// MovingTrigger with its own object and not a part of the compound.
ColliderRole RoleFor(const ColliderProxy& proxy) {
  if (proxy.isCharacter) return ColliderRole::Character;
  if (proxy.isTrigger)
    return proxy.mover ? ColliderRole::MovingTrigger : ColliderRole::StaticTrigger;
  if (proxy.body) return ColliderRole::CompoundChild;
  // A solid that has a mover but no body is carried by a character.
  return proxy.mover ? ColliderRole::MovingSolid : ColliderRole::StaticSolid;
}

// Removes `item` from the list it keeps its index in, in constant time.
template <class T>
void SwapRemove(std::vector<std::unique_ptr<T>>& list, T& item) {
  // The index is copied first because pop_back destroys the item. With four entries and item 1
  // removed, entry 3 moves to slot 1 and is told so, then the last slot goes. The order of the
  // list is not kept, and the caller's reference is dead afterwards.
  const std::size_t index = item.index;
  std::swap(list[index], list.back());
  list[index]->index = index;
  list.pop_back();
}

FrameCallbacks CallbackOf(TriggerPhase phase) {
  switch (phase) {
    case TriggerPhase::Enter:
      return FrameCallbacks::TriggerEnter;
    case TriggerPhase::Stay:
      return FrameCallbacks::TriggerStay;
    case TriggerPhase::Exit:
      return FrameCallbacks::TriggerExit;
  }
  return FrameCallbacks::None;
}

// A message goes to the collider's own object and to that of the rigidbody carrying it, as in
// Deliver, so both are asked whether they listen for Stay.
bool HearsStay(const ColliderProxy& side) {
  auto hears = [](const GameObject& object) {
    return Has(object.componentCallbacks(), FrameCallbacks::TriggerStay);
  };
  return hears(side.collider.gameObject()) ||
         (side.body && hears(side.body->rigidbody.gameObject()));
}

bool HearsStay(const TriggerContacts::Pair& pair) {
  return HearsStay(*pair.first) || HearsStay(*pair.second);
}

// Clears a flag when the scope ends, however it ends.
class FlagScope {
 public:
  explicit FlagScope(bool& flag) : flag_(flag) { flag_ = true; }
  ~FlagScope() { flag_ = false; }
  FlagScope(const FlagScope&) = delete;
  FlagScope& operator=(const FlagScope&) = delete;

 private:
  bool& flag_;
};

}  // namespace

PhysicsWorld::PhysicsWorld(Scene& scene)
    : scene_(scene),
      bullet_(std::make_unique<BulletScene>()),
      fresh_(&ColliderProxy::freshAt),
      moved_(&ColliderProxy::movedAt),
      contacts_(std::make_unique<TriggerContacts>()) {}

PhysicsWorld::~PhysicsWorld() {
  // The scene removes its objects before its systems; anything left only loses its link.
  for (auto& vehicle : vehicles_) {
    // With proxy_ null, a later Remove for this component returns at once and does not reach into
    // the destroyed world.
    vehicle->vehicle.world_ = nullptr;
    vehicle->vehicle.proxy_ = nullptr;
  }
  vehicles_.clear();  // they hold bodies of the world
  for (auto& proxy : colliders_) {
    proxy->collider.world_ = nullptr;
    proxy->collider.proxy_ = nullptr;
  }
  for (auto& body : bodies_) {
    body->rigidbody.world_ = nullptr;
    body->rigidbody.proxy_ = nullptr;
  }
  // Members are destroyed in reverse order of declaration, which would end colliders_ and bodies_
  // before bullet_. The explicit reset turns that order round.
  bullet_.reset();  // while the objects it still holds exist
}

void PhysicsWorld::SetGravity(Vec3 gravity) {
  if (!IsFinite(gravity)) {
    Log::Warning("PhysicsWorld::SetGravity ignored a gravity that is not a number");
    return;
  }
  gravity_ = gravity;  // bodies take it at the next step
}

std::size_t PhysicsWorld::triggerPairCount() const {
  return contacts_->size();
}

void PhysicsWorld::Step(float dt) {
  // Trigger callbacks run inside Step, so one of them may call it again. A nested step would clear
  // and refill events_ while the loop at the end is still walking it.
  if (stepping_) {
    Log::Warning("PhysicsWorld::Step called during a physics step was ignored");
    return;
  }
  // Written as a negation so that NaN is refused along with zero and negative values; isfinite
  // then catches infinity.
  if (!(dt > 0.0f) || !std::isfinite(dt)) return;
  FlagScope stepping(stepping_);
  // Must come before the sync, which reads the transforms. Otherwise triggers carried by an
  // interpolated body would be placed at its drawn pose, and a MoveRotation without a MovePosition
  // would take the drawn position as its target.
  ReturnDrawnBodies();
  SyncTransforms();
  // Runs after the bodies are synced, since it asks whether each one is kinematic and in the
  // world, and before the simulation, which needs the wheels.
  SyncVehicles(dt);
  bullet_->Step(dt);
  WriteBackBodies();
  for (auto& vehicle : vehicles_) vehicle->Pull();

  overlaps_.clear();
  bullet_->CollectTriggerOverlaps(overlaps_);
  events_.clear();
  contacts_->Update(overlaps_, events_, &HearsStay);
  for (const TriggerEvent& event : events_) Deliver(event);
}

// Destroyed objects go first so that nothing below reads them. Bodies come before colliders
// because a compound child is placed relative to the pose just noted in its body.
void PhysicsWorld::SyncTransforms() {
  DropDestroyed();
  for (auto& body : bodies_) SyncBody(*body);
  // Only colliders whose transform moved or whose setters changed a field are looked at: the
  // many fixtures that stay as they are cost nothing.
  moved_.Drain([this](ColliderProxy& proxy) {
    SyncCollider(proxy);
    // Left unplaced, or its pose unusable: tried again at the next step.
    if (!proxy.placed() || proxy.poseVersion != proxy.collider.transform().worldPoseVersion()) {
      // UpdatePose returns before NoteSynced when the pose is not finite, so the old poseVersion
      // is what shows here that the collider still needs syncing.
      moved_.Add(proxy);
    }
  });
  fresh_.Drain([](ColliderProxy&) {});
}

void PhysicsWorld::SyncFresh() {
  // Typically set up right after AddComponent: queries should see the shape as configured.
  fresh_.Drain([this](ColliderProxy& proxy) {
    // A query can come between Destroy and the next DropDestroyed, so a collider on its way out
    // may still be in the list. It is skipped and left for that cleanup.
    if (!proxy.collider.destroying()) SyncCollider(proxy);
  });
}

void PhysicsWorld::DropDestroyed() {
  // Only what Destroy marked since the end of the last frame is on its way out.
  if (!scene_.destroysPending()) return;
  // Leaving silently: no messages, and nothing of the object is read again.
  std::vector<Rigidbody*> doomedBodies;
  // The doomed are gathered before any is removed, because Remove swaps entries within the list
  // being walked.
  for (auto& body : bodies_) {
    if (body->rigidbody.destroying()) doomedBodies.push_back(&body->rigidbody);
  }
  for (Rigidbody* rigidbody : doomedBodies) Remove(*rigidbody);
  // Gathered after the bodies are gone, since RemoveMover has by then taken out the doomed
  // colliders they carried. A character in this list may likewise take others of it along; Remove
  // finds their proxy_ null and does nothing.
  std::vector<Collider*> doomed;
  for (auto& proxy : colliders_) {
    if (proxy->collider.destroying()) doomed.push_back(&proxy->collider);
  }
  for (Collider* collider : doomed) Remove(*collider);
}

void PhysicsWorld::SyncBody(BodyProxy& body) {
  Rigidbody& rigidbody = body.rigidbody;
  // The body leaves the world before its kind changes, and RefreshBody adds it back with the group
  // of the new kind if it belongs there. inWorld must be false by then, or RefreshBody would see
  // no reason to add it.
  if (rigidbody.isKinematic != body.kinematic()) {
    if (body.inWorld) bullet_->RemoveBody(body.body());
    body.inWorld = false;
    body.SetKinematic(rigidbody.isKinematic);
    RefreshBody(body);
  }
  if (!body.HasSettings(rigidbody.mass, rigidbody.useGravity, rigidbody.constraints, gravity_)) {
    body.ApplySettings(rigidbody.mass, rigidbody.useGravity, rigidbody.constraints, gravity_);
  }
  if (rigidbody.centerOfMass != body.centerOfMass()) body.SetCenterOfMass(rigidbody.centerOfMass);

  const Vec3 position = rigidbody.transform().position();
  const Quat rotation = rigidbody.transform().rotation();
  // Returning here leaves a pending MovePosition or MoveRotation in place, so it is taken once the
  // transform is usable again.
  if (!UsablePose(position, rotation, body.warnedBadPose, rigidbody.gameObject())) return;
  // body.position and body.rotation hold the transform as it was last read back, so any
  // difference, however small, means that something else moved the object.
  if (position != body.position || rotation != body.rotation) {
    body.Teleport(position, rotation);
    RefreshBody(body);
    body.position = position;
    body.rotation = rotation;
    body.steps.known = false;  // a teleport is not drawn as a move
  }
  if (!rigidbody.movePosition_ && !rigidbody.moveRotation_) return;
  const Vec3 targetPosition = rigidbody.movePosition_.value_or(position);
  const Quat targetRotation = rigidbody.moveRotation_.value_or(rotation);
  // Cleared before the check below, so a target that is not finite is dropped with a warning and
  // not tried again at each step.
  rigidbody.movePosition_.reset();
  rigidbody.moveRotation_.reset();
  if (!UsablePose(targetPosition, targetRotation, body.warnedBadPose, rigidbody.gameObject())) {
    return;
  }
  // A kinematic body travels to its target during the coming step; a dynamic one is put there at
  // once. body.position keeps the old pose in both cases, which is how WriteBackBodies later finds
  // a difference to write to the transform.
  if (body.kinematic()) {
    body.MoveKinematic(targetPosition, targetRotation);
    body.kinematicTarget = ToBullet(targetPosition, targetRotation);
  } else {
    body.Teleport(targetPosition, targetRotation);
    body.steps.known = false;
  }
}

void PhysicsWorld::RefreshBody(BodyProxy& body) {
  // A kinematic body without a solid collider (one carrying only triggers, as a walker does)
  // stays out: nothing in Bullet could meet it, and the simulation would still visit it every
  // step. Its triggers are objects of their own and move in the broadphase all the same.
  const bool wanted = !body.kinematic() || body.hasChildren();
  if (wanted != body.inWorld) {
    if (wanted) {
      body.Unpark();
      bullet_->AddBody(body.body(), body.group());
    } else {
      bullet_->RemoveBody(body.body());
    }
    body.inWorld = wanted;
  }
  // Done even when the body neither entered nor left: callers come here after a teleport or a
  // change to the compound, and the broadphase would otherwise keep the old bounds.
  if (body.inWorld) bullet_->UpdateAabb(body.body());
}

void PhysicsWorld::SyncCollider(ColliderProxy& proxy) {
  // Most colliders are fixtures: a few comparisons tell them apart from what moved.
  if (Unchanged(proxy)) return;
  // Placing anew already takes the current pose, so UpdatePose is needed just when the placement
  // stood.
  if (!RefreshPlacement(proxy)) UpdatePose(proxy);
}

bool PhysicsWorld::Unchanged(const ColliderProxy& proxy) const {
  // What it moves with changes only with its place in the tree (a new pose version) or when a
  // body or character comes or goes, which re-places what it carries at once.
  return proxy.placed() && proxy.collider.transform().worldPoseVersion() == proxy.poseVersion &&
         !FieldsEdited(proxy);
}

// The trigger test must match the one in RefreshPlacement, which stores false for a character.
// Without the isCharacter part, a character whose isTrigger is set would look edited at every
// sync.
bool PhysicsWorld::FieldsEdited(const ColliderProxy& proxy) const {
  const Collider& collider = proxy.collider;
  return collider.center() != proxy.center ||
         (!proxy.isCharacter && collider.isTrigger()) != proxy.isTrigger ||
         collider.meetsTriggersOnly() != proxy.triggersOnly ||
         collider.meetsSolidsOnly() != proxy.solidsOnly ||
         collider.shapeFields() != proxy.shapeFields;
}

// An unregistered collider needs no note, as its fields are read when it is added.
void PhysicsWorld::FieldsChanged(Collider& collider) {
  if (collider.proxy_) moved_.Add(*collider.proxy_);
}

// Noting the shape fields makes an edit count as done. Call this only once RefreshPlacement has
// compared or rebuilt the shape, or the edit is lost.
void PhysicsWorld::NoteSynced(ColliderProxy& proxy) {
  proxy.poseVersion = proxy.collider.transform().worldPoseVersion();
  proxy.center = proxy.collider.center();
  proxy.shapeFields = proxy.collider.shapeFields();
}

bool PhysicsWorld::RefreshPlacement(ColliderProxy& proxy) {
  const Collider& collider = proxy.collider;
  const Mover mover = FindMover(proxy);
  const bool trigger = !proxy.isCharacter && collider.isTrigger();
  const Vec3 scale = collider.transform().lossyScale();
  const ColliderShape shape = collider.ScaledShape(scale);
  proxy.scale = scale;
  if (proxy.placed() && mover.body == proxy.body && mover.key == proxy.mover &&
      trigger == proxy.isTrigger && collider.meetsTriggersOnly() == proxy.triggersOnly &&
      collider.meetsSolidsOnly() == proxy.solidsOnly && shape == proxy.scaledShape) {
    return false;
  }
  // Unplace works from the old role and body, so it must run before they are overwritten. The new
  // values must in turn be set before Place, which derives the role and the pose from them.
  Unplace(proxy);
  proxy.body = mover.body;
  proxy.mover = mover.key;
  proxy.isTrigger = trigger;
  proxy.triggersOnly = collider.meetsTriggersOnly();
  proxy.solidsOnly = collider.meetsSolidsOnly();
  proxy.scaledShape = shape;
  Place(proxy);
  if (!proxy.placed()) moved_.Add(proxy);  // the next step tries again
  return true;
}

void PhysicsWorld::Place(ColliderProxy& proxy) {
  const auto [position, rotation] = PoseFor(proxy);
  // An unusable pose leaves it unplaced; the next step tries again.
  if (!UsablePose(position, rotation, proxy.warnedBadPose, proxy.collider.gameObject())) return;
  const ColliderRole role = RoleFor(proxy);
  proxy.Build(role, position, rotation);
  proxy.position = position;
  proxy.rotation = rotation;
  NoteSynced(proxy);
  if (role == ColliderRole::CompoundChild) {
    proxy.body->AddChild(proxy, position, rotation);
    // A kinematic body that has just gained its first solid child now belongs in the world, and
    // the bounds of the compound may have grown.
    RefreshBody(*proxy.body);
    return;
  }
  bullet_->AddObject(*proxy.object, proxy.group(), proxy.mask());
  // A sleeping body is not simulated, so it would not notice a fixture that appears against it.
  if (role == ColliderRole::StaticSolid) WakeBodiesAround(proxy);
}

void PhysicsWorld::Unplace(ColliderProxy& proxy) {
  if (!proxy.placed()) return;
  if (proxy.role == ColliderRole::CompoundChild) {
    proxy.body->RemoveChild(proxy);
    RefreshBody(*proxy.body);
  } else {
    // Done while the object still has its shape and transform, from which the bounds are taken.
    // Bodies resting on the fixture would otherwise sleep on in mid-air.
    if (proxy.role == ColliderRole::StaticSolid) WakeBodiesAround(proxy);
    bullet_->RemoveObject(*proxy.object);
  }
  proxy.Clear();
}

void PhysicsWorld::UpdatePose(ColliderProxy& proxy) {
  if (!proxy.placed()) return;
  const auto [position, rotation] = PoseFor(proxy);
  // NaN compares unequal in both forms, so a bad pose gets past this test and is refused by
  // UsablePose below.
  const bool same = proxy.role == ColliderRole::CompoundChild
                        ? Near(position, proxy.position) && Near(rotation, proxy.rotation)
                        : position == proxy.position && rotation == proxy.rotation;
  if (same) {
    // A child that moves along with its body gets a new pose version while its relative pose stays
    // the same. Noting the version lets Unchanged answer early next time.
    NoteSynced(proxy);
    return;
  }
  if (!UsablePose(position, rotation, proxy.warnedBadPose, proxy.collider.gameObject())) return;
  proxy.position = position;
  proxy.rotation = rotation;
  NoteSynced(proxy);
  if (proxy.role == ColliderRole::CompoundChild) {
    proxy.body->MoveChild(proxy, position, rotation);
    RefreshBody(*proxy.body);
    return;
  }
  const bool fixture = proxy.role == ColliderRole::StaticSolid;
  if (fixture) WakeBodiesAround(proxy);  // what rested on it where it was
  proxy.SetObjectPose(position, rotation);
  bullet_->UpdateAabb(*proxy.object);
  // The second call uses the new bounds, for sleeping bodies that the fixture was moved against.
  if (fixture) WakeBodiesAround(proxy);
}

std::pair<Vec3, Quat> PhysicsWorld::PoseFor(const ColliderProxy& proxy) const {
  const Vec3 position = proxy.collider.shapeCenter();
  const Quat rotation = proxy.collider.shapeRotation();
  if (RoleFor(proxy) != ColliderRole::CompoundChild) return {position, rotation};
  // Children sit in the body's frame; bodies are synced before colliders.
  const Quat toBody = glm::inverse(proxy.body->rotation);
  // With the body at (10, 0, 0) and unrotated, a shape centre at (12, 1, 0) becomes (2, 1, 0).
  // With the body turned 90 degrees about y, it becomes (0, 1, 2).
  return {toBody * (position - proxy.body->position), toBody * rotation};
}

// A character's capsule is its own mover, whatever carries its object. For other colliders the
// search starts at their own object and goes up, so the nearest mover wins.
PhysicsWorld::Mover PhysicsWorld::FindMover(const ColliderProxy& proxy) const {
  if (proxy.isCharacter) return {nullptr, &proxy};
  if (movers_.empty()) return {};
  for (const Transform* t = &proxy.collider.transform(); t; t = t->parent()) {
    if (auto found = movers_.find(&t->gameObject()); found != movers_.end()) return found->second;
  }
  return {};
}

void PhysicsWorld::AddMover(GameObject& object, Mover mover) {
  if (!movers_.emplace(&object, mover).second) {
    Log::Warning("'" + object.name() +
                 "' has more than one Rigidbody or CharacterController; only the first carries "
                 "its colliders");
    return;
  }
  // The colliders below it now move with it.
  for (Collider* collider : object.GetComponentsInChildren<Collider>()) {
    // Colliders below a nearer mover are visited too, but FindMover gives them the same answer as
    // before, so their placement stands.
    if (collider->proxy_ && !collider->destroying()) RefreshPlacement(*collider->proxy_);
  }
}

void PhysicsWorld::RemoveMover(const GameObject& object, const void* key) {
  // The key is compared because a second body or character on the same object was refused by
  // AddMover; removing that one must not erase the entry of the first. Erasing comes before the
  // loop so that FindMover goes on to the next mover up the tree.
  if (auto found = movers_.find(&object); found != movers_.end() && found->second.key == key) {
    movers_.erase(found);
  }
  // What moved with it is placed anew, except what is on its way out.
  std::vector<Collider*> leaving;
  for (auto& proxy : colliders_) {
    // A character's capsule has itself as key and is skipped, since Remove still uses that proxy
    // and takes it out right afterwards.
    if (proxy->mover != key || proxy.get() == key) continue;
    if (proxy->collider.destroying()) {
      leaving.push_back(&proxy->collider);
    } else {
      RefreshPlacement(*proxy);
    }
  }
  for (Collider* collider : leaving) Remove(*collider);
}

// Compares bounding boxes only, so it may wake a body that is merely close. Needs a collider with
// a Bullet object of its own, which a compound child does not have.
void PhysicsWorld::WakeBodiesAround(const ColliderProxy& proxy) {
  btVector3 min, max;
  proxy.object->getCollisionShape()->getAabb(proxy.object->getWorldTransform(), min, max);
  for (auto& body : bodies_) {
    if (body->kinematic() || !body->IsSleeping()) continue;
    btVector3 bodyMin, bodyMax;
    body->body().getAabb(bodyMin, bodyMax);
    if (TestAabbAgainstAabb2(min, max, bodyMin, bodyMax)) body->WakeUp();
  }
}

void PhysicsWorld::Add(Collider& collider) {
  if (collider.world_) return;
  const bool character = dynamic_cast<CharacterController*>(&collider) != nullptr;
  auto owned = std::make_unique<ColliderProxy>(collider, character, moved_);
  ColliderProxy& proxy = *owned;
  proxy.index = colliders_.size();
  colliders_.push_back(std::move(owned));
  collider.world_ = this;
  collider.proxy_ = &proxy;
  fresh_.Add(proxy);
  // The collider is placed at once with its present fields. It is also in fresh_, so that a query
  // picks up fields set just after this call.
  RefreshPlacement(proxy);
  // Comes last because AddMover re-places the colliders on and below the object, the capsule
  // included, and needs proxy_ to be set.
  if (character) AddMover(collider.gameObject(), {nullptr, &proxy});
}

void PhysicsWorld::Remove(Collider& collider) {
  ColliderProxy* proxy = collider.proxy_;
  if (!proxy) return;
  if (proxy->isCharacter) RemoveMover(collider.gameObject(), proxy);
  RemoveCollider(*proxy);
}

// The contacts and both queues refer to the proxy, so they must let go of it before SwapRemove
// destroys it.
void PhysicsWorld::RemoveCollider(ColliderProxy& proxy) {
  Unplace(proxy);
  contacts_->Forget(proxy);
  fresh_.Remove(proxy);
  moved_.Remove(proxy);
  proxy.collider.world_ = nullptr;
  proxy.collider.proxy_ = nullptr;
  SwapRemove(colliders_, proxy);
}

void PhysicsWorld::Add(Rigidbody& rigidbody) {
  if (rigidbody.world_) return;
  auto owned = std::make_unique<BodyProxy>(rigidbody, gravity_);
  BodyProxy& body = *owned;
  body.position = rigidbody.transform().position();
  body.rotation = rigidbody.transform().rotation();
  // A body with an unusable pose is registered all the same; SyncBody looks at its transform again
  // at each step.
  if (UsablePose(body.position, body.rotation, body.warnedBadPose, rigidbody.gameObject())) {
    body.Teleport(body.position, body.rotation);
  }
  // The component holds the velocities while it is unregistered. Remove stores them there, so a
  // body that is disabled and enabled again goes on at its old speed.
  body.SetVelocity(rigidbody.velocity_);
  body.SetAngularVelocity(rigidbody.angularVelocity_);
  body.index = bodies_.size();
  bodies_.push_back(std::move(owned));
  RefreshBody(body);
  rigidbody.world_ = this;
  rigidbody.proxy_ = &body;
  // The colliders below are placed in the body's frame, so its pose and proxy_ must be set by now.
  AddMover(rigidbody.gameObject(), {&body, &body});
}

void PhysicsWorld::Remove(Rigidbody& rigidbody) {
  BodyProxy* body = rigidbody.proxy_;
  if (!body) return;
  rigidbody.velocity_ = body->velocity();
  rigidbody.angularVelocity_ = body->angularVelocity();
  for (auto& vehicle : vehicles_) {
    if (vehicle->body() == body) vehicle->AttachTo(nullptr);
  }
  // The body must still exist here, as its children are taken out of its compound. Losing the last
  // solid child may already take a kinematic body out of the world, which is why inWorld is tested
  // afterwards.
  RemoveMover(rigidbody.gameObject(), body);
  if (body->inWorld) bullet_->RemoveBody(body->body());
  rigidbody.world_ = nullptr;
  rigidbody.proxy_ = nullptr;
  SwapRemove(bodies_, *body);
}

Rigidbody* PhysicsWorld::AttachedRigidbody(const Collider& collider) const {
  const ColliderProxy* proxy = collider.proxy_;
  return proxy && proxy->body ? &proxy->body->rigidbody : nullptr;
}

void PhysicsWorld::WriteBackBodies() {
  for (auto& body : bodies_) {
    Vec3 position{0.0f};
    Quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    if (body->kinematic()) {
      // Without a requested move the transform leads and there is nothing to write back.
      if (!body->kinematicTarget) continue;
      position = FromBullet(body->kinematicTarget->getOrigin());
      rotation = FromBullet(body->kinematicTarget->getRotation());
      body->kinematicTarget.reset();
    } else if (!body->body().isActive()) {
      body->steps.fromPosition = body->steps.toPosition;  // asleep: nothing to draw between
      body->steps.fromRotation = body->steps.toRotation;
      continue;
    } else {
      std::tie(position, rotation) = body->pose();
    }
    Transform& transform = body->rigidbody.transform();
    // A body held still (frozen, or resting awake) leaves its transform and colliders alone.
    if (position != body->position || rotation != body->rotation) {
      transform.SetPositionAndRotation(position, rotation);
      // Read back: a child transform may round the pose, and the next step must not take that
      // for a teleport.
      body->position = transform.position();
      body->rotation = transform.rotation();
    }
    BodyProxy::Steps& steps = body->steps;
    // A body that was at x = 1 after the last step and is at 2 now is drawn from 1 to 2. After a
    // teleport, known is false and both ends are the new pose, so it is not drawn sliding across
    // the gap.
    steps.fromPosition = steps.known ? steps.toPosition : body->position;
    steps.fromRotation = steps.known ? steps.toRotation : body->rotation;
    steps.toPosition = body->position;
    steps.toRotation = body->rotation;
    steps.known = true;
  }
}

void PhysicsWorld::ReturnDrawnBodies() {
  for (auto& body : bodies_) {
    BodyProxy::Steps& steps = body->steps;
    if (!steps.drawnBetween) continue;
    steps.drawnBetween = false;
    Transform& transform = body->rigidbody.transform();
    // The transform no longer holds what drawing left there, so something else moved it. That pose
    // stays, and SyncBody teleports the body to it.
    if (transform.position() != body->position || transform.rotation() != body->rotation) continue;
    transform.SetPositionAndRotation(steps.toPosition, steps.toRotation);
    body->position = transform.position();
    body->rotation = transform.rotation();
  }
}

void PhysicsWorld::OnFixedStepsDone(float fraction) {
  if (stepping_ || !std::isfinite(fraction)) return;
  fraction = std::clamp(fraction, 0.0f, 1.0f);
  for (auto& body : bodies_) {
    BodyProxy::Steps& steps = body->steps;
    if (!body->rigidbody.interpolate || body->kinematic() || !steps.known) continue;
    Transform& transform = body->rigidbody.transform();
    // Moved by game code since the step: that pose stands until the next step takes it.
    if (transform.position() != body->position || transform.rotation() != body->rotation) continue;
    // From 1 to 2 with a fraction of 0.25 gives 1.25. The blend starts from the stored steps and
    // not from the transform, so repeated calls between two steps do not add up.
    transform.SetPositionAndRotation(glm::mix(steps.fromPosition, steps.toPosition, fraction),
                                     glm::slerp(steps.fromRotation, steps.toRotation, fraction));
    // Noting the drawn pose keeps the next sync from taking it for a move by game code.
    body->position = transform.position();
    body->rotation = transform.rotation();
    steps.drawnBetween = true;
  }
  for (auto& vehicle : vehicles_) {
    const BodyProxy* body = vehicle->body();
    const bool between = body && body->rigidbody.interpolate;
    vehicle->vehicle.PoseWheels(between ? fraction : 1.0f);
  }
}

void PhysicsWorld::Add(RaycastVehicle& vehicle) {
  if (vehicle.world_) return;
  // This only registers the vehicle; SyncVehicles attaches it to a body at the next step.
  auto owned = std::make_unique<VehicleProxy>(vehicle, *bullet_);
  owned->index = vehicles_.size();
  vehicle.world_ = this;
  vehicle.proxy_ = owned.get();
  vehicles_.push_back(std::move(owned));
}

void PhysicsWorld::Remove(RaycastVehicle& vehicle) {
  VehicleProxy* proxy = vehicle.proxy_;
  if (!proxy) return;
  vehicle.world_ = nullptr;
  vehicle.proxy_ = nullptr;
  SwapRemove(vehicles_, *proxy);
}

void PhysicsWorld::SyncVehicles(float dt) {
  for (auto& vehicle : vehicles_) {
    // Built on the object's own body, while it is simulated and dynamic.
    const auto* rigidbody = vehicle->vehicle.gameObject().GetComponent<Rigidbody>();
    BodyProxy* body = rigidbody ? rigidbody->proxy_ : nullptr;
    if (body && (body->kinematic() || !body->inWorld)) body = nullptr;
    // Called at each step, with null too, so a vehicle lets go of a body that has turned kinematic
    // or left the world.
    vehicle->AttachTo(body);
    vehicle->Push(dt);
  }
}

void PhysicsWorld::Deliver(const TriggerEvent& event) {
  // A callback may disable, deactivate or destroy either side (or re-enable it as a new
  // registration); the message stops at once when it does.
  auto live = [&event] {
    const Collider* first = event.first.get();
    const Collider* second = event.second.get();
    // A collider that was disabled and enabled again has a new proxy, so comparing proxies tells
    // that registration from the one the event is about.
    return first && second && first->proxy_ == event.firstProxy &&
           second->proxy_ == event.secondProxy && !first->destroying() && !second->destroying();
  };
  if (!live()) return;
  const FrameCallbacks callback = CallbackOf(event.phase);

  struct Receiver {
    Ref<GameObject> object;
    Ref<Collider> other;
  };
  // Four is the most there can be: two sides, each with its own object and that of its rigidbody.
  // When both are the same object it is added once, so that it does not hear the message twice.
  Receiver receivers[4];
  int count = 0;
  auto addSide = [&](Collider& self, const Ref<Collider>& other) {
    receivers[count++] = {Ref<GameObject>(self.gameObject()), other};
    if (Rigidbody* body = AttachedRigidbody(self);
        body && &body->gameObject() != &self.gameObject()) {
      receivers[count++] = {Ref<GameObject>(body->gameObject()), other};
    }
  };
  addSide(*event.first.get(), event.second);
  addSide(*event.second.get(), event.first);

  for (int i = 0; i < count; ++i) {
    GameObject* object = receivers[i].object.get();
    if (!object) continue;
    // Components added by a callback hear from the next message on.
    const std::size_t componentCount = object->components().size();
    for (std::size_t k = 0; k < componentCount; ++k) {
      Component& component = *object->components()[k];
      if (!component.HasCallback(callback)) continue;
      // Asked before each message, since the callback just before may have ended the pair. It also
      // ensures that the other collider still exists when it is dereferenced below.
      if (!live()) return;
      if (component.destroying() || !component.isActiveAndEnabled()) continue;
      Collider& other = *receivers[i].other.get();
      switch (event.phase) {
        case TriggerPhase::Enter:
          component.OnTriggerEnter(other);
          break;
        case TriggerPhase::Stay:
          component.OnTriggerStay(other);
          break;
        case TriggerPhase::Exit:
          component.OnTriggerExit(other);
          break;
      }
    }
  }
}

bool PhysicsWorld::Raycast(Vec3 origin, Vec3 direction, float maxDistance, RaycastHit* hit,
                           bool hitTriggers) {
  const float length = glm::length(direction);
  // The negated comparison refuses a NaN length as well as a tiny one. An infinite maxDistance is
  // accepted and cut to kMaxRayDistance below.
  if (!IsFinite(origin) || !IsFinite(direction) || !(length > 1e-6f) || std::isnan(maxDistance)) {
    Log::Warning("Raycast ignored: its origin, direction or distance is unusable");
    return false;
  }
  if (!(maxDistance > 0.0f)) return false;
  SyncFresh();
  const float reach = std::min(maxDistance, kMaxRayDistance);
  const Vec3 end = origin + direction / length * reach;
  const auto found = bullet_->CastRay(origin, end, {hitTriggers, nullptr});
  if (!found) return false;
  // The direction is normalised, so the distance is in world units whatever its length. A
  // direction of (0, 0, 2) with a maxDistance of 10 ends 10 units away, and a fraction of 0.3 is
  // reported as 3.
  if (hit) *hit = {&found->proxy->collider, found->point, found->normal, found->fraction * reach};
  return true;
}

std::vector<Collider*> PhysicsWorld::OverlapBox(Vec3 center, Vec3 halfExtents, Quat rotation,
                                                bool includeTriggers) {
  if (!IsFinite(center) || !IsFinite(halfExtents) || !IsFinite(rotation)) {
    Log::Warning("OverlapBox ignored: its centre, size or rotation is not a number");
    return {};
  }
  const float norm = glm::length(rotation);
  // Game code may pass a quaternion that is not of unit length. One close to zero has no direction
  // to normalise and counts as no rotation.
  const Quat unit = norm > 1e-6f ? rotation / norm : Quat(1.0f, 0.0f, 0.0f, 0.0f);
  return Overlap(ColliderShape::Box(halfExtents * 2.0f, Vec3(1.0f)), center, unit, includeTriggers);
}

std::vector<Collider*> PhysicsWorld::OverlapSphere(Vec3 center, float radius,
                                                   bool includeTriggers) {
  if (!IsFinite(center) || !std::isfinite(radius)) {
    Log::Warning("OverlapSphere ignored: its centre or radius is not a number");
    return {};
  }
  return Overlap(ColliderShape::Sphere(radius, Vec3(1.0f)), center, Quat(1.0f, 0.0f, 0.0f, 0.0f),
                 includeTriggers);
}

std::vector<Collider*> PhysicsWorld::Overlap(const ColliderShape& shape, Vec3 center, Quat rotation,
                                             bool includeTriggers) {
  SyncFresh();
  const auto query = MakeBulletShape(shape);
  std::vector<ColliderProxy*> found;
  bullet_->Overlap(*query, center, rotation, {includeTriggers, nullptr}, found);
  // Sorted by id so that the result does not depend on the order in which Bullet reports the
  // overlaps.
  std::sort(found.begin(), found.end(),
            [](const ColliderProxy* a, const ColliderProxy* b) { return a->id < b->id; });
  std::vector<Collider*> colliders;
  colliders.reserve(found.size());
  for (ColliderProxy* proxy : found) colliders.push_back(&proxy->collider);
  return colliders;
}

std::optional<PhysicsWorld::SweepHit> PhysicsWorld::SweepCharacter(
    const CharacterController& character, const ColliderShape& shape, Vec3 from, Vec3 to) {
  SyncFresh();
  const auto capsule = MakeBulletShape(shape);
  // Looks for solids only and leaves out the character's own capsule, which the sweep would
  // otherwise start inside.
  const auto hit = bullet_->Sweep(*capsule, from, to, {false, character.proxy_});
  if (!hit) return std::nullopt;
  return SweepHit{hit->fraction * glm::length(to - from), hit->point, hit->normal};
}

Vec3 PhysicsWorld::PushOutCharacter(const CharacterController& character,
                                    const ColliderShape& shape, Vec3 at) {
  SyncFresh();
  const auto capsule = MakeBulletShape(shape);
  for (int i = 0; i < kMaxPushOuts; ++i) {
    const auto overlap = bullet_->DeepestPenetration(*capsule, at, {false, character.proxy_});
    // An overlap of 0.00005 ends the loop, while one of 0.05 moves the capsule by 0.05 along the
    // push direction and is followed by another look.
    if (!overlap || overlap->depth < kPenetrationSlop) break;
    at += overlap->direction * overlap->depth;
  }
  return at;
}

std::optional<PhysicsWorld::SweepHit> PhysicsWorld::CastCharacterRay(
    const CharacterController& character, Vec3 from, Vec3 to) {
  const auto hit = bullet_->CastRay(from, to, {false, character.proxy_});
  if (!hit) return std::nullopt;
  return SweepHit{hit->fraction * glm::length(to - from), hit->point, hit->normal};
}

// Brings the character's own capsule up to date at once. Colliders that the character carries are
// not synced here.
void PhysicsWorld::CharacterMoved(const CharacterController& character) {
  // Synced whole, not only posed: posing notes the fields as synced, so a radius or height set
  // since the step would never rebuild the capsule.
  if (character.proxy_) SyncCollider(*character.proxy_);
}

}  // namespace engine
