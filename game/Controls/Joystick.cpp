#include "game/Controls/Joystick.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Services.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/physics/CharacterController.h"
#include "engine/time/Clock.h"
#include "game/Controls/ViewPitch.h"
#include "game/GameLevel/GameManager.h"

namespace game {

DK_REFLECT(Joystick) {
  DK_FIELD(Pressed);
  DK_FIELD(mouseSensitivity);
  DK_FIELD(xRotation);
  DK_FIELD(yRotation);
  DK_FIELD(charController);
  DK_FIELD(gameManager);
  DK_FIELD(player);
  DK_FIELD(KameraMode);
  DK_FIELD(NesneDuzenleme);
  DK_FIELD(ControlJoystick);
}

namespace {

// Where the character faces on the ground. The look pad pitches the whole character, so its
// forward tilts up; its right, laid flat, still gives the heading.
engine::Vec3 GroundRight(const engine::Transform& body) {
  const engine::Vec3 right = body.right();
  const engine::Vec3 level(right.x, 0.0f, right.z);
  const float length = glm::length(level);
  return length > 1e-6f ? level / length : engine::kRight;
}

}  // namespace

void Joystick::Start() {
  Pressed = false;
  const std::string& name = gameObject().name();
  if (!ControlJoystick) ControlJoystick = gameObject().GetComponent<touchstick::OnScreenStick>();
  if (!ControlJoystick) {
    engine::Log::Warning("joystick '" + name + "' has no on-screen stick; it does nothing");
  }
  if (engine::GameObject* body = player.get()) {
    charController = body->GetComponent<engine::CharacterController>();
    body->transform().SetLocalEulerAngles(engine::Vec3(xRotation, yRotation, 0.0f));
  } else {
    engine::Log::Warning("joystick '" + name + "' has no player to move");
  }
  if (!KameraMode && player && !charController) {
    engine::Log::Warning("joystick '" + name + "': the player has no character controller");
  }
  gameManager = scene().FindObjectOfType<GameManager>();
}

void Joystick::Update() {
  if (!Pressed) return;
  const touchstick::OnScreenStick* stick = ControlJoystick.get();
  engine::GameObject* body = player.get();
  if (!stick || !body) return;
  const engine::Vec2 push = stick->Direction();
  if (KameraMode) {
    Look(push, body->transform());
  } else {
    Walk(push, body->transform());
  }
}

void Joystick::Look(engine::Vec2 push, engine::Transform& body) {
  const float turn = mouseSensitivity * time().deltaTime();
  yRotation += push.x * turn;
  // Pushing up looks up.
  xRotation = ClampViewPitch(xRotation - push.y * turn);
  body.SetLocalEulerAngles(engine::Vec3(NesneDuzenleme ? 0.0f : xRotation, yRotation, 0.0f));
}

void Joystick::Walk(engine::Vec2 push, const engine::Transform& body) {
  engine::CharacterController* controller = charController.get();
  if (!controller) return;
  const engine::Vec3 right = GroundRight(body);
  const engine::Vec3 forward = glm::cross(right, engine::kUp);
  engine::Vec3 step = forward * push.y + right * push.x;
  // A diagonal push walks no faster than a straight one.
  if (glm::length(step) > 1.0f) step = glm::normalize(step);
  const engine::Input* input = services().input;
  const bool running = input && input->GetKey("left shift");
  const float speed = mouseSensitivity * (running ? 2.0f : 1.0f);
  controller->SimpleMove(step * kWalkFrameTime * speed);
}

void Joystick::OnPointerDown(const engine::PointerEvent& event) {
  // A second finger on a held control changes nothing.
  if (Pressed) return;
  Pressed = true;
  pointerId_ = event.pointerId;
  if (!KameraMode && gameManager) gameManager->KornaButtonDown(kFootstepSound);
}

void Joystick::OnPointerUp(const engine::PointerEvent& event) {
  if (Pressed && event.pointerId == pointerId_) Release();
}

// A control hidden while held (getting into the vehicle) hears no release; without this the
// footsteps would loop on.
void Joystick::OnDisable() {
  if (Pressed) Release();
}

void Joystick::Release() {
  Pressed = false;
  if (!KameraMode && gameManager) gameManager->KornaButtonUp();
}

}  // namespace game
