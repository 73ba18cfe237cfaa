#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Graphic;
class ToggleGroup;

// An on/off switch flipped by a click. In a group, turning one on turns the others off, and
// unless the group allows it the last one on cannot be switched off.
class Toggle : public Selectable, public PointerClickHandler {
  DK_COMPONENT(Toggle, Selectable)
 public:
  UiEvent<bool> onValueChanged;

  bool isOn() const { return isOn_; }
  void SetIsOn(bool on) { Set(on, true); }
  void SetIsOnWithoutNotify(bool on) { Set(on, false); }

  // The check mark: enabled exactly while the toggle is on.
  Graphic* graphic() const;
  void SetGraphic(Graphic* graphic);

  ToggleGroup* group() const;
  // nullptr leaves the group.
  void SetGroup(ToggleGroup* group);

  void OnPointerClick(const PointerEvent& event) override;
  void OnDestroy() override;

 private:
  void Set(bool on, bool notify);

  void ShowMark();

  bool isOn_ = false;
  Ref<Graphic> graphic_;
  Ref<ToggleGroup> group_;
};

}  // namespace engine
