#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/reflect/Reflect.h"
#include "engine/reflect/Value.h"

namespace engine {

class Component;
struct Operation;

namespace detail {

// The operation of target's class named `operation` if it takes exactly `parameters`;
// otherwise logs why the binding is refused and gives nullptr.
const Operation* FindBindableOperation(const Component& target, std::string_view operation,
                                       std::span<const ValueKind> parameters);
// Logs that an empty callback was refused as a listener.
void RefuseEmptyCallback();
// Runs a bound operation; a target destroyed (or being destroyed) is skipped.
void CallBound(const Ref<Component>& target, const Operation& operation,
               std::span<const Value> arguments);

}  // namespace detail

// A control's event (a click, a new slider value): listeners run in the order they were added.
// A listener is a callback, or a registered operation of a component called by name with a
// fixed argument chosen when binding (a "buy" button passing its shelf number), with the
// event's own arguments (a volume slider passing its value), or with a value read as the event
// fires (a confirm button passing the text its field holds then). Bindings are checked against
// the operation's parameters when made. Listeners added during an Invoke wait for the next
// one; listeners removed during it do not run.
template <class... Args>
class UiEvent {
 public:
  using Callback = std::function<void(const Args&...)>;
  using ListenerId = std::uint32_t;  // 0 is never a listener: it marks a refused binding

  UiEvent() = default;
  UiEvent(const UiEvent&) = delete;
  UiEvent& operator=(const UiEvent&) = delete;

  ListenerId AddListener(Callback callback) {
    if (!callback) {
      detail::RefuseEmptyCallback();
      return 0;
    }
    Listener listener;
    listener.callback = std::move(callback);
    return Add(std::move(listener));
  }

  // The operation gets `argument` on every invoke, or no argument when it is empty.
  ListenerId AddCall(Component& target, std::string_view operation, Value argument = {}) {
    Listener listener;
    if (!std::holds_alternative<std::monostate>(argument)) {
      listener.arguments.push_back(std::move(argument));
    }
    std::vector<ValueKind> parameters;
    for (const Value& a : listener.arguments) parameters.push_back(KindOf(a));
    return Bind(target, operation, parameters, std::move(listener));
  }

  // The operation gets the event's own arguments.
  ListenerId AddDynamicCall(Component& target, std::string_view operation) {
    static constexpr std::array<ValueKind, sizeof...(Args)> kParameters{
        ValueTraitsOf<Args>::kind...};
    Listener listener;
    listener.dynamic = true;
    return Bind(target, operation, kParameters, std::move(listener));
  }

  // The operation gets what `read` gives at each invoke.
  template <std::invocable Read>
  ListenerId AddCallReading(Component& target, std::string_view operation, Read read) {
    using Result = std::invoke_result_t<Read>;
    static constexpr std::array<ValueKind, 1> kParameters{ValueTraitsOf<Result>::kind};
    Listener listener;
    listener.read = [read = std::move(read)] { return ValueTraitsOf<Result>::To(read()); };
    return Bind(target, operation, kParameters, std::move(listener));
  }

  void RemoveListener(ListenerId id) {
    std::erase_if(listeners_, [id](const std::shared_ptr<Listener>& l) {
      if (l->id != id) return false;
      l->removed = true;
      return true;
    });
  }
  void RemoveAllListeners() {
    for (const auto& l : listeners_) l->removed = true;
    listeners_.clear();
  }
  std::size_t listenerCount() const { return listeners_.size(); }

  void Invoke(const Args&... args) {
    // A snapshot: listeners may add or remove listeners while they run.
    const std::vector<std::shared_ptr<Listener>> snapshot = listeners_;
    for (const auto& l : snapshot) {
      if (l->removed) continue;
      if (l->callback) {
        l->callback(args...);
      } else if (l->read) {
        const std::array<Value, 1> value{l->read()};
        detail::CallBound(l->target, *l->operation, value);
      } else if (l->dynamic) {
        const std::array<Value, sizeof...(Args)> values{ValueTraitsOf<Args>::To(args)...};
        detail::CallBound(l->target, *l->operation, values);
      } else {
        detail::CallBound(l->target, *l->operation, l->arguments);
      }
    }
  }

 private:
  struct Listener {
    ListenerId id = 0;
    Callback callback;
    Ref<Component> target;
    const Operation* operation = nullptr;
    std::vector<Value> arguments;
    std::function<Value()> read;
    bool dynamic = false;
    bool removed = false;
  };

  ListenerId Bind(Component& target, std::string_view operation,
                  std::span<const ValueKind> parameters, Listener listener) {
    listener.operation = detail::FindBindableOperation(target, operation, parameters);
    if (!listener.operation) return 0;
    listener.target = Ref<Component>(target);
    return Add(std::move(listener));
  }
  ListenerId Add(Listener listener) {
    listener.id = nextId_++;
    listeners_.push_back(std::make_shared<Listener>(std::move(listener)));
    return listeners_.back()->id;
  }

  std::vector<std::shared_ptr<Listener>> listeners_;
  ListenerId nextId_ = 1;
};

}  // namespace engine
