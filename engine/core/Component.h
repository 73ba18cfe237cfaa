#pragma once

#include <string_view>

#include "engine/core/FrameCallbacks.h"
#include "engine/core/Object.h"
#include "engine/time/RoutineHandle.h"

namespace engine {

class Clock;
class Collider;
class GameObject;
class Random;
class Routine;
class Scene;
struct Services;
class Transform;
class TypeInfo;

// Behaviour attached to a game object. Override only the callbacks the component needs; the
// scene calls them in the frame order documented in engine/app/FrameLoop.h.
class Component : public Object {
 public:
  Component() = default;
  ~Component() override;

  GameObject& gameObject() const { return *owner_; }
  Transform& transform() const;
  Scene& scene() const;
  const Services& services() const;
  Clock& time() const;
  Random& random() const;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool isActiveAndEnabled() const;
  bool destroying() const { return destroying_; }
  // Start has run; the scene's update passes skip components until it has.
  bool started() const { return started_; }

  // Reflection: each registered class overrides this (DK_COMPONENT).
  virtual const TypeInfo& type() const;
  static const TypeInfo& StaticType();

  // Timed routines: run at once up to the first wait; they end when this object is destroyed
  // or deactivated.
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(RoutineHandle handle);
  void StopAllRoutines();

  // Delayed calls of a registered operation by name, in scaled seconds.
  void Invoke(std::string_view operation, float delay);
  void InvokeRepeating(std::string_view operation, float delay, float interval);
  void CancelInvoke();
  void CancelInvoke(std::string_view operation);
  bool IsInvoking() const;
  bool IsInvoking(std::string_view operation) const;

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void FixedUpdate() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnTriggerEnter(Collider&) {}
  virtual void OnTriggerStay(Collider&) {}
  virtual void OnTriggerExit(Collider&) {}
  // Whether its class overrides the callback; those it leaves alone are never called.
  bool HasCallback(FrameCallbacks callback) const { return Has(frameCallbacks_, callback); }
  virtual void OnApplicationQuit() {}
  virtual void OnApplicationPause(bool) {}

 private:
  friend class GameObject;
  friend class Scene;

  GameObject* owner_ = nullptr;
  FrameCallbacks frameCallbacks_ = FrameCallbacks::None;  // what its class overrides
  bool enabled_ = true;
  bool awoken_ = false;
  bool awakeQueued_ = false;  // held back by a BuildScope, in the scene's pendingAwake_
  bool started_ = false;
  bool enabledCalled_ = false;  // OnEnable ran and OnDisable has not
  bool destroying_ = false;
  bool finalized_ = false;  // OnDestroy has run
};

}  // namespace engine
