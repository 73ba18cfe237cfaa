#pragma once

#include <string>
#include <string_view>
#include <variant>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {

class GameObject;

enum class ValueKind { None, Int, Float, Bool, Text, Object, Vector };

// An argument or field value crossing the reflection boundary (delayed calls, UI bindings,
// the automation console).
using Value = std::variant<std::monostate, int, float, bool, std::string, Ref<GameObject>, Vec3>;

ValueKind KindOf(const Value& value);
std::string_view ToString(ValueKind kind);

}  // namespace engine
