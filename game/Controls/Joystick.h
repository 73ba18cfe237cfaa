#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/PointerHandlers.h"
#include "packages/touchstick/OnScreenStick.h"

namespace engine {
class CharacterController;
}

namespace game {

class GameManager;

// One of the two on-foot touch controls, reading its on-screen stick while a finger holds it.
// The walking stick walks the character and loops the footsteps from press to release; the
// look pad (KameraMode) turns the character's view. It hears the press and release of the
// stick it sits on, so it goes on the stick's own object.
class Joystick : public engine::Component,
                 public engine::PointerDownHandler,
                 public engine::PointerUpHandler {
  DK_COMPONENT(Joystick, engine::Component)

 public:
  // The walking speed was tuned at 60 frames a second; a fixed frame time in its place keeps
  // that speed at any frame rate.
  static constexpr float kWalkFrameTime = 1.0f / 60.0f;
  static constexpr int kFootstepSound = 3;

  bool Pressed = false;
  float mouseSensitivity = 100.0f;  // look pad: degrees a second at full push; walking: speed
  float xRotation = 0.0f;           // view pitch, -90 (straight up) .. 0 (horizon)
  float yRotation = 0.0f;           // heading, unbounded
  engine::Ref<engine::CharacterController> charController;
  engine::Ref<GameManager> gameManager;
  engine::Ref<engine::GameObject> player;
  bool KameraMode = false;
  bool NesneDuzenleme = false;  // an object is being carried: keep the character level
  engine::Ref<touchstick::OnScreenStick> ControlJoystick;  // this object's stick when not set

  void Start() override;
  void Update() override;
  void OnDisable() override;
  void OnPointerDown(const engine::PointerEvent& event) override;
  void OnPointerUp(const engine::PointerEvent& event) override;

 private:
  void Look(engine::Vec2 push, engine::Transform& body);
  void Walk(engine::Vec2 push, const engine::Transform& body);
  void Release();

  int pointerId_ = 0;  // the finger holding the control
};

}  // namespace game
