/*
 * Holds the members of a group by Ref and switches off all but one, leaving it to each toggle's
 * own Set to accept the change and notify.
 */
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/ui/Toggle.h"

namespace engine {

DK_REFLECT(ToggleGroup) {
  DK_FIELD(allowSwitchOff);
  DK_OP(AnyTogglesOn);
}

bool ToggleGroup::AnyTogglesOn() const {
  const std::vector<Toggle*> members = toggles();
  return std::any_of(members.begin(), members.end(), [](const Toggle* t) { return t->isOn(); });
}

std::vector<Toggle*> ToggleGroup::toggles() const {
  std::vector<Toggle*> live;
  for (const Ref<Toggle>& ref : toggles_) {
    // A toggle on its way out does not count, so one that is still on cannot pass for the group's
    // remaining choice.
    if (Toggle* t = ref.get(); t && !t->destroying()) live.push_back(t);
  }
  return live;
}

void ToggleGroup::Add(Toggle& toggle) {
  std::erase_if(toggles_, [](const Ref<Toggle>& ref) { return !ref; });
  toggles_.push_back(Ref<Toggle>(toggle));
}

void ToggleGroup::Remove(const Toggle& toggle) {
  std::erase_if(toggles_, [&](const Ref<Toggle>& ref) { return !ref || ref.get() == &toggle; });
}

void ToggleGroup::TurnOthersOff(const Toggle& on, bool notify) {
  // The toggle passed in must already be on and a member, or the last one on would refuse to go
  // off while allowSwitchOff is false.
  for (Toggle* t : toggles()) {
    if (t == &on || !t->isOn()) continue;
    if (notify) {
      t->SetIsOn(false);
    } else {
      t->SetIsOnWithoutNotify(false);
    }
  }
}

}  // namespace engine
