#pragma once

#include <concepts>
#include <cstdint>

namespace engine {

class Collider;
class Component;

// The per-frame callbacks a component class overrides. The scene's update passes visit only
// the components whose class has the callback, so a store full of shelves and items that never
// update costs those passes nothing.
enum class FrameCallbacks : std::uint8_t {
  None = 0,
  FixedUpdate = 1 << 0,
  Update = 1 << 1,
  LateUpdate = 1 << 2,
  TriggerEnter = 1 << 3,
  TriggerStay = 1 << 4,
  TriggerExit = 1 << 5,
};

constexpr FrameCallbacks operator|(FrameCallbacks a, FrameCallbacks b) {
  return static_cast<FrameCallbacks>(static_cast<std::uint8_t>(a) | static_cast<std::uint8_t>(b));
}
constexpr bool Has(FrameCallbacks set, FrameCallbacks callback) {
  return (static_cast<std::uint8_t>(set) & static_cast<std::uint8_t>(callback)) != 0;
}

namespace detail {

// Named through T, a callback that T and its bases between leave alone is still Component's
// own. An override T keeps private (or an ambiguous name) fails the test, so such a class
// counts as overriding: a needless call, never a missed one.
template <class T>
concept InheritsFixedUpdate = std::same_as<decltype(&T::FixedUpdate), void (Component::*)()>;
template <class T>
concept InheritsUpdate = std::same_as<decltype(&T::Update), void (Component::*)()>;
template <class T>
concept InheritsLateUpdate = std::same_as<decltype(&T::LateUpdate), void (Component::*)()>;
template <class T>
concept InheritsTriggerEnter =
    std::same_as<decltype(&T::OnTriggerEnter), void (Component::*)(Collider&)>;
template <class T>
concept InheritsTriggerStay =
    std::same_as<decltype(&T::OnTriggerStay), void (Component::*)(Collider&)>;
template <class T>
concept InheritsTriggerExit =
    std::same_as<decltype(&T::OnTriggerExit), void (Component::*)(Collider&)>;

}  // namespace detail

template <class T>
constexpr FrameCallbacks FrameCallbacksOf() {
  FrameCallbacks set = FrameCallbacks::None;
  if constexpr (!detail::InheritsFixedUpdate<T>) set = set | FrameCallbacks::FixedUpdate;
  if constexpr (!detail::InheritsUpdate<T>) set = set | FrameCallbacks::Update;
  if constexpr (!detail::InheritsLateUpdate<T>) set = set | FrameCallbacks::LateUpdate;
  if constexpr (!detail::InheritsTriggerEnter<T>) set = set | FrameCallbacks::TriggerEnter;
  if constexpr (!detail::InheritsTriggerStay<T>) set = set | FrameCallbacks::TriggerStay;
  if constexpr (!detail::InheritsTriggerExit<T>) set = set | FrameCallbacks::TriggerExit;
  return set;
}

}  // namespace engine
