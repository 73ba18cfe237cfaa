/*
 * Turns a camera from a finger held on the right half of the screen. Pointer events only decide
 * whether the pad is held and by which finger, through Pressed and PointerId; Update then reads
 * the touch position each frame, moves the knob and adds to the pitch and heading. Start has to
 * run first, since it finds the Background box that Update measures from. Release ends a hold and
 * recentres the knob, whether the finger lifts, slides to the left half or the pad is disabled.
 */
#include "game/Controls/JoystickYedek.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Services.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/time/Clock.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/Controls/ViewPitch.h"
#include "game/GameLevel/GameManager.h"
#include "packages/touchstick/ScreenGeometry.h"

namespace game {

DK_REFLECT(JoystickYedek) {
  DK_FIELD(Background);
  DK_FIELD(Pressed);
  DK_FIELD(PointerId);
  DK_FIELD(Handle);
  DK_FIELD(HandleRange);
  DK_FIELD(Kamera);
  DK_FIELD(mouseSensitivity);
  DK_FIELD(xRotation);
  DK_FIELD(yRotation);
  DK_FIELD(gameManager);
  DK_FIELD(Sagpanel);
  DK_FIELD(textyeni);
  DK_OP(AxisNormalizedX);
  DK_OP(AxisNormalizedY);
}

engine::Vec2 JoystickYedek::AxisNormalized() const {
  const float length = glm::length(InputVector);
  if (length > 0.25f) return InputVector / length;
  if (length < 0.01f) return engine::Vec2(0.0f);
  // Joins the full-length case without a step: a length of 0.25 gives 1, and 0.1 gives 0.4.
  return InputVector * 4.0f;
}

void JoystickYedek::Start() {
  if (!Handle && transform().childCount() > 0) {
    Handle = transform().GetChild(0).gameObject().GetComponent<engine::RectTransform>();
  }
  Background = gameObject().GetComponent<engine::RectTransform>();
  if (Background) {
    Background->SetPivot(engine::Vec2(0.5f));
  } else {
    engine::Log::Warning("look pad '" + gameObject().name() + "' is not a UI box; it stays still");
  }
  Pressed = false;
  gameManager = scene().FindObjectOfType<GameManager>();
  if (Kamera) {
    // Starts the camera at the stored angles, so the first turn continues from them instead of
    // jumping.
    Kamera->transform().SetLocalEulerAngles(engine::Vec3(xRotation, yRotation, 0.0f));
  } else {
    engine::Log::Warning("look pad '" + gameObject().name() + "' has no camera to turn");
  }
}

bool JoystickYedek::OnRightHalf(engine::Vec2 screen) const {
  const engine::Input* input = services().input;
  // Without input no press counts as on the right. The middle itself belongs to the left: on a
  // 1080 wide screen, 540 fails and 541 passes.
  return input && screen.x > static_cast<float>(input->screenWidth() / 2);
}

void JoystickYedek::OnPointerDown(const engine::PointerEvent& event) {
  Sagpanel = OnRightHalf(event.position);
  if (!Sagpanel) return;
  Pressed = true;
  PointerId = event.pointerId;
}

void JoystickYedek::OnDrag(const engine::PointerEvent& event) {
  Sagpanel = OnRightHalf(event.position);
  // Sliding back to the right does not resume the hold, because only OnPointerDown sets Pressed.
  if (!Sagpanel) Release(event.pointerId);
}

void JoystickYedek::OnPointerUp(const engine::PointerEvent& event) {
  Release(event.pointerId);
}

// Hidden while held, the pad hears no release: let go so it does not turn on its own later.
void JoystickYedek::OnDisable() {
  if (Pressed) Release(PointerId);
}

void JoystickYedek::Release(int pointerId) {
  // Another finger's lift or drag must not end the hold of the finger that owns the pad.
  if (pointerId != PointerId) return;
  Sagpanel = false;
  Pressed = false;
  InputVector = engine::Vec2(0.0f);
  if (Handle) Handle->SetAnchoredPosition(engine::Vec2(0.0f));
}

void JoystickYedek::Update() {
  const engine::Input* input = services().input;
  // A second finger (a pinch, the walking stick) holds the view still.
  if (!Pressed || !input || input->touchCount() != 1 || !Background) return;
  const engine::Vec2 touch = input->GetTouch(0).position;
  if (!OnRightHalf(touch)) return;

  const engine::Vec2 offset = touch - touchstick::ScreenCenterOf(*Background);
  const float distance = glm::length(offset);
  const float half = touchstick::ScreenSizeOf(*Background).x * 0.5f;
  // At the centre there is no direction, and a pad of zero width would otherwise divide 0 by 0.
  if (distance < 0.00001f) {
    InputVector = engine::Vec2(0.0f);
  } else {
    // With a half width of 100, an offset of 50 gives 0.5, while 300 is cut to length 1 and keeps
    // its direction.
    InputVector = distance <= half ? offset / half : offset / distance;
  }
  if (Handle) touchstick::SetScreenOffset(*Handle, HandleRange * InputVector * half);

  // The turn follows the finger's whole offset, not the knob held at the rim.
  const float turn = mouseSensitivity * time().deltaTime();
  // A finger above the centre lowers the pitch towards -90: with a turn of 0.1, an offset of 30
  // takes -10 to -13. Pulling down stops at 0.
  xRotation = ClampViewPitch(xRotation - offset.y * turn);
  yRotation += offset.x * turn;
  if (Kamera) Kamera->transform().SetLocalEulerAngles(engine::Vec3(xRotation, yRotation, 0.0f));
}

}  // namespace game
