#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/PointerHandlers.h"

namespace game {

class GameManager;

// The horn control: sounds slot `sesClip` through KornaButtonDown from the press of a finger
// to its release (or until the control is hidden).
class HornButton : public engine::Component,
                   public engine::PointerDownHandler,
                   public engine::PointerUpHandler {
  DK_COMPONENT(HornButton, engine::Component)

 public:
  int sesClip = 0;
  engine::Ref<GameManager> gameManager;  // the scene's when not set

  void Start() override;
  void OnPointerDown(const engine::PointerEvent& event) override;
  void OnPointerUp(const engine::PointerEvent& event) override;
  void OnDisable() override;

 private:
  void Release();

  int pointerId_ = 0;
  bool held_ = false;
};

}  // namespace game
