#pragma once

#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

// Fires onClick when a press on it is released over it.
class Button : public Selectable, public PointerClickHandler {
  DK_COMPONENT(Button, Selectable)
 public:
  UiEvent<> onClick;

  void OnPointerClick(const PointerEvent& event) override;
};

}  // namespace engine
