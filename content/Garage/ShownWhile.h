#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Reflect.h"

namespace content {

// Shows `shown` while `when` holds, looked at late in every frame: marks that follow a state
// the rest of the garage keeps (the company not named yet, a vehicle not bought yet). Sits on
// an object that stays active.
class ShownWhile : public engine::Component {
  DK_COMPONENT(ShownWhile, engine::Component)
 public:
  engine::Ref<engine::GameObject> shown;
  std::function<bool()> when;

  void LateUpdate() override;
};

}  // namespace content
