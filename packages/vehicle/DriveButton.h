#pragma once

#include "engine/core/Component.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/PointerHandlers.h"

namespace vehicle {

// An on-screen pedal or steering button: held from the press of the finger that took it to
// that finger's release. A hidden button lets go.
class DriveButton : public engine::Component,
                    public engine::PointerDownHandler,
                    public engine::PointerUpHandler {
  DK_COMPONENT(DriveButton, engine::Component)

 public:
  bool held() const { return held_; }

  void OnPointerDown(const engine::PointerEvent& event) override;
  void OnPointerUp(const engine::PointerEvent& event) override;
  void OnDisable() override;

 private:
  // The button's picture is dimmed while held, as a thumb on it would see.
  void Show(bool held);

  int pointerId_ = 0;
  bool held_ = false;
};

}  // namespace vehicle
