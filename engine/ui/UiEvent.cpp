/*
 * Checks and runs the bindings that connect a UI event to a component's operation by name. A
 * binding is matched once, when it is made, and the Operation found is kept by the listener, so
 * later calls skip the lookup. Refusals and failed calls are logged, not thrown, so the remaining
 * listeners still get their turn.
 */
#include "engine/ui/UiEvent.h"

#include <string>

#include "engine/core/Component.h"
#include "engine/log/Log.h"
#include "engine/reflect/TypeInfo.h"

namespace engine::detail {

const Operation* FindBindableOperation(const Component& target, std::string_view operation,
                                       std::span<const ValueKind> parameters) {
  const std::string what = "UI binding to " + target.type().name() + "." + std::string(operation);
  const Operation* op = target.type().FindOperation(operation);
  if (!op) {
    Log::Error(what + " refused: no such operation");
    return nullptr;
  }
  if (op->parameters.size() != parameters.size()) {
    Log::Error(what + " refused: it takes " + std::to_string(op->parameters.size()) +
               " argument(s), the binding gives " + std::to_string(parameters.size()));
    return nullptr;
  }
  // Kinds must match exactly, with no conversion; the message counts arguments from 1.
  for (std::size_t i = 0; i < parameters.size(); ++i) {
    if (op->parameters[i] != parameters[i]) {
      Log::Error(what + " refused: argument " + std::to_string(i + 1) + " must be " +
                 std::string(ToString(op->parameters[i])) + ", the binding gives " +
                 std::string(ToString(parameters[i])));
      return nullptr;
    }
  }
  return op;
}

void RefuseEmptyCallback() {
  Log::Error("UI listener refused: the callback is empty");
}

void CallBound(const Ref<Component>& target, const Operation& operation,
               std::span<const Value> arguments) {
  Component* component = target.get();
  // The listener outlives its target, so a binding to a destroyed component stays in the event and
  // does nothing.
  if (!component || component->destroying()) return;
  std::string error;
  if (!operation.CallChecked(*component, arguments, nullptr, &error)) {
    Log::Error("UI binding to " + component->type().name() + ": " + error);
  }
}

}  // namespace engine::detail
