#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Reflect.h"

namespace engine {

class Toggle;

// Toggles of which at most one is on (tabs, a choice of payment).
class ToggleGroup : public Component {
  DK_COMPONENT(ToggleGroup, Component)
 public:
  // When false, the toggle that is on stays on when clicked.
  bool allowSwitchOff = false;

  bool AnyTogglesOn() const;
  // The live members, in the order they joined.
  std::vector<Toggle*> toggles() const;

 private:
  friend class Toggle;
  void Add(Toggle& toggle);
  void Remove(const Toggle& toggle);
  // Turns every other member off.
  void TurnOthersOff(const Toggle& on, bool notify);

  std::vector<Ref<Toggle>> toggles_;
};

}  // namespace engine
