/*
 * Tells which kind a Value holds and names kinds for messages.
 */
#include "engine/reflect/Value.h"

namespace engine {

ValueKind KindOf(const Value& value) {
  // Relies on ValueKind following the order of Value's alternatives: a float has index 2, which is
  // Float.
  return static_cast<ValueKind>(value.index());
}

std::string_view ToString(ValueKind kind) {
  switch (kind) {
    case ValueKind::None:
      return "none";
    case ValueKind::Int:
      return "int";
    case ValueKind::Float:
      return "float";
    case ValueKind::Bool:
      return "bool";
    case ValueKind::Text:
      return "text";
    case ValueKind::Object:
      return "object";
    case ValueKind::Vector:
      return "vector";
  }
  return "?";
}

}  // namespace engine
