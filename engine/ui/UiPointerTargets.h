#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {

// Who receives pointer events, shared by the UI event system's dispatch and its automation
// checks.

inline bool IsLive(const GameObject* object) {
  return object && !object->destroying() && object->activeInHierarchy();
}

inline bool IsLive(const Component* component) {
  return component && !component->destroying() && component->isActiveAndEnabled();
}

// Whether a live component of the object implements one of the handler interfaces.
template <class... Handlers>
bool TakesPointerEvents(const GameObject& object) {
  for (const auto& c : object.components()) {
    if (IsLive(c.get()) && (... || (dynamic_cast<const Handlers*>(c.get()) != nullptr))) {
      return true;
    }
  }
  return false;
}

// The nearest object at or above `from` that takes these events, or nullptr.
template <class... Handlers>
GameObject* NearestTaker(GameObject* from) {
  for (Transform* t = from ? &from->transform() : nullptr; t; t = t->parent()) {
    if (TakesPointerEvents<Handlers...>(t->gameObject())) return &t->gameObject();
  }
  return nullptr;
}

// What a press on `hit` goes to: presses, releases and clicks to one object, drags to another
// (often the same).
inline GameObject* PressTakerOf(GameObject* hit) {
  return NearestTaker<PointerDownHandler, PointerUpHandler, PointerClickHandler>(hit);
}

inline GameObject* DragTakerOf(GameObject* hit) {
  return NearestTaker<DragHandler>(hit);
}

inline GameObject* ScrollTakerOf(GameObject* hit) {
  return NearestTaker<ScrollHandler>(hit);
}

// Calls `call` on each live component of the target implementing Handler. The receivers are
// listed first and checked again before each call: a handler may deactivate or destroy them.
template <class Handler, class Call>
void SendTo(const Ref<GameObject>& target, const Call& call) {
  const GameObject* object = target.get();
  if (!IsLive(object)) return;
  std::vector<Ref<Component>> receivers;
  for (const auto& c : object->components()) {
    if (dynamic_cast<Handler*>(c.get())) receivers.emplace_back(c.get());
  }
  for (const Ref<Component>& receiver : receivers) {
    Component* component = receiver.get();
    if (IsLive(component)) call(*dynamic_cast<Handler*>(component));
  }
}

}  // namespace engine
