/*
 * Switches a toggle by click or by call, keeping its mark and its group in step: every change of
 * isOn_ goes through Set, which may refuse it, and listeners are told last.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/ToggleGroup.h"

namespace engine {

DK_REFLECT(Toggle) {
  DK_OP(isOn);
  DK_OP(SetIsOn);
}

Graphic* Toggle::graphic() const {
  return graphic_.get();
}

void Toggle::SetGraphic(Graphic* graphic) {
  graphic_ = Ref<Graphic>(graphic);
  ShowMark();
}

void Toggle::ShowMark() {
  if (Graphic* mark = graphic_.get()) mark->SetEnabled(isOn_);
}

ToggleGroup* Toggle::group() const {
  return group_.get();
}

void Toggle::SetGroup(ToggleGroup* group) {
  if (ToggleGroup* old = group_.get()) old->Remove(*this);
  group_ = Ref<ToggleGroup>(group);
  if (!group) return;
  // Must come before TurnOthersOff: a member agrees to go off only if it finds another one on in
  // the group's list.
  group->Add(*this);
  // Joining while on wins over the member that was on.
  if (isOn_) group->TurnOthersOff(*this, true);
}

void Toggle::Set(bool on, bool notify) {
  ToggleGroup* group = group_.get();
  if (on == isOn_) return;
  if (!on && group && !group->allowSwitchOff) {
    bool anotherOn = false;
    for (const Toggle* t : group->toggles()) anotherOn = anotherOn || (t != this && t->isOn());
    if (!anotherOn) return;
  }
  // Set before the others are turned off, because each of them runs this same method and looks for
  // another member that is on.
  isOn_ = on;
  ShowMark();
  if (on && group) group->TurnOthersOff(*this, notify);
  if (notify) onValueChanged.Invoke(on);
}

void Toggle::OnPointerClick(const PointerEvent&) {
  if (IsInteractable()) SetIsOn(!isOn_);
}

void Toggle::OnDestroy() {
  if (ToggleGroup* group = group_.get()) group->Remove(*this);
}

}  // namespace engine
