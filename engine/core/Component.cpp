/*
 * Gives a component its working surface by forwarding to the object that owns it, that object's
 * scene and the scene's services. The component itself stores little more than flags. Routines and
 * delayed calls are filed with the scene under the component's handle, which is how the stop,
 * cancel and query calls find them again.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/log/Log.h"
#include "engine/reflect/TypeInfo.h"

namespace engine {

Component::~Component() = default;

Transform& Component::transform() const {
  return owner_->transform();
}
Scene& Component::scene() const {
  return owner_->scene();
}
const Services& Component::services() const {
  return owner_->scene().services();
}
Clock& Component::time() const {
  return *services().clock;
}
Random& Component::random() const {
  return *services().random;
}

bool Component::isActiveAndEnabled() const {
  // The owner is null until GameObject::Attach sets it, so this can be asked from a constructor,
  // unlike the accessors above, which dereference it.
  return enabled_ && owner_ && owner_->activeInHierarchy();
}

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // The scene hears only about an awake component on an active object. Otherwise the new flag is
  // just kept.
  if (!owner_ || !owner_->activeInHierarchy() || !awoken_ || destroying_) return;
  if (enabled) {
    scene().Enable(*this);
  } else {
    scene().Disable(*this);
  }
}

const TypeInfo& Component::StaticType() {
  // Built on the first call, so it does not depend on the order in which files initialise their
  // statics.
  static const TypeInfo info("Component", nullptr);
  return info;
}

const TypeInfo& Component::type() const {
  return StaticType();
}

RoutineHandle Component::StartRoutine(Routine routine) {
  if (!owner_ || !owner_->activeInHierarchy() || destroying_) {
    Log::Error("StartRoutine on " + type().name() + " of inactive object '" +
               (owner_ ? owner_->name() : std::string("?")) + "' was refused");
    return {};
  }
  return scene().routines().Start(handle(), std::move(routine));
}

void Component::StopRoutine(RoutineHandle routine) {
  scene().routines().Stop(routine);
}

void Component::StopAllRoutines() {
  scene().routines().StopAllOf(handle());
}

void Component::Invoke(std::string_view operation, float delay) {
  // The negative interval marks a call that does not repeat.
  InvokeRepeating(operation, delay, -1.0f);
}

void Component::InvokeRepeating(std::string_view operation, float delay, float interval) {
  const Operation* op = type().FindOperation(operation);
  // The lookup goes through the virtual type(), so it searches the actual class. A scheduled call
  // carries no arguments, so an operation that takes parameters is refused.
  if (!op || !op->parameters.empty()) {
    Log::Error(type().name() + " has no operation without arguments named '" +
               std::string(operation) + "' to call later");
    return;
  }
  scene().invokes().Schedule(*this, *op, delay, interval);
}

void Component::CancelInvoke() {
  scene().invokes().Cancel(handle());
}

void Component::CancelInvoke(std::string_view operation) {
  scene().invokes().Cancel(handle(), operation);
}

bool Component::IsInvoking() const {
  return scene().invokes().IsPending(handle());
}

bool Component::IsInvoking(std::string_view operation) const {
  return scene().invokes().IsPending(handle(), operation);
}

}  // namespace engine
