#pragma once

#include <concepts>

#include "engine/core/Object.h"

namespace engine {

// A generation-checked handle to a game object or component. It never dangles: once the
// object is destroyed (at the end of the frame Destroy was called in) it reads as empty.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* object) : id_(object ? object->handle() : ObjectId{}) {}
  Ref(T& object) : id_(object.handle()) {}
  template <class U>
  requires std::derived_from<U, T> Ref(const Ref<U>& other) : id_(other.id()) {}

  T* get() const { return static_cast<T*>(Object::Resolve(id_)); }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const Ref& other) const { return get() == other.get(); }
  bool operator==(std::nullptr_t) const { return get() == nullptr; }

  ObjectId id() const { return id_; }

 private:
  ObjectId id_;
};

// A handle to a derived type, empty when the object is not one.
template <class To, class From>
Ref<To> RefCast(const Ref<From>& from) {
  return Ref<To>(dynamic_cast<To*>(from.get()));
}

}  // namespace engine
