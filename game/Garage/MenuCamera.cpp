/*
 * Turns touches and mouse movement into target angles and a target distance, and brings the camera
 * towards them each frame. Update decides whether an orbit is under way; LateUpdate reads that
 * flag, adds the drag to velX and velY, eases x, y and distance, and places the camera round the
 * target. velX and velY are the angles aimed at, not speeds, so the setters can turn the view
 * without a jump.
 */
#include "game/Garage/MenuCamera.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Services.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/time/Clock.h"
#include "engine/ui/UiEventSystem.h"
#include "game/Garage/OrbitRules.h"

namespace game {

DK_REFLECT(MenuCamera) {
  DK_OP(SetValues);
  DK_OP(SetX);
  DK_OP(SetY);
  DK_OP(SetZoom);
  DK_OP(Kilit);
  DK_OP(MouseOverRectTransform);
  DK_FIELD(target);
  DK_FIELD(newDistance);
  DK_FIELD(orbit);
  DK_FIELD(allowTouchOrbit);
  DK_FIELD(canOrbit);
  DK_FIELD(CamKilit);
  DK_FIELD(distance);
  DK_FIELD(x);
  DK_FIELD(y);
  DK_FIELD(velX);
  DK_FIELD(velY);
}

void MenuCamera::Start() {
  canOrbit = true;
  // x, y and distance are left alone, so the camera eases from them, by default 0, 0 and 10, to
  // the starting view.
  newDistance = startDistance;
  velX = startYaw;
  velY = startPitch;
  allowTouchOrbit = true;
}

void MenuCamera::Update() {
  const engine::Input& input = *services().input;
  orbit = allowTouchOrbit ? input.touchCount() == 1 : input.GetKey("Fire2");
}

bool MenuCamera::OnUi(const engine::Touch& finger) const {
  // A drag that began on a card or a slider is the UI's, not the camera's.
  const auto* ui = scene().FindSystem<engine::UiEventSystem>();
  return ui && ui->IsPointerOverUi(finger.fingerId);
}

void MenuCamera::Pinch() {
  const engine::Input& input = *services().input;
  if (!allowTouchOrbit || input.touchCount() != 2) return;
  const engine::Touch a = input.GetTouch(0);
  const engine::Touch b = input.GetTouch(1);
  const float now = glm::distance(a.position, b.position);
  // Taking off each finger's last movement gives the earlier spread: 300 now and 250 before make
  // 50, and closing fingers make it negative.
  const float before = glm::distance(a.position - a.deltaPosition, b.position - b.deltaPosition);
  newDistance = orbit::Pinch(newDistance, now - before, pinchZoom);
}

void MenuCamera::LateUpdate() {
  if (!target) return;
  const engine::Input& input = *services().input;
  if (canOrbit && orbit) {
    if (allowTouchOrbit) {
      // CamKilit lets a touch drag through when true; false stops the drag but not the pinch.
      if (CamKilit && input.touchCount() > 0 &&
          input.GetTouch(0).phase == engine::TouchPhase::Moved && !OnUi(input.GetTouch(0))) {
        touch = input.GetTouch(0);
        // At the default speed a drag of 10 moves the target angle by 10 × 120 × 0.02 = 24
        // degrees.
        velX += touch.deltaPosition.x * xSpeed * 0.02f;
        velY -= touch.deltaPosition.y * ySpeed * 0.02f;
      }
    } else {
      velX += input.GetAxis("Mouse X") * xSpeed * 0.02f;
      velY -= input.GetAxis("Mouse Y") * ySpeed * 0.02f;
    }
  }
  if (canOrbit) Pinch();
  const float t = time().deltaTime();
  y = orbit::Ease(y, velY, t);
  x = orbit::Ease(x, velX, t);
  y = ClampAngle(y, yMinLimit, yMaxLimit);
  // The target is limited too; otherwise, with a limit of 80, a drag to 100 would have to be
  // undone by 20 before the camera turned back.
  velY = ClampAngle(velY, yMinLimit, yMaxLimit);
  const engine::Quat r = engine::QuatFromEuler({y, x, 0.0f});
  newDistance = std::clamp(newDistance, distanceMin, distanceMax);
  newDistance -= input.GetAxis("Mouse ScrollWheel") * zoomMultiplier;
  distance = orbit::Ease(distance, newDistance, t);
  const engine::Vec3 centre = target->transform().position() + engine::Vec3(0.0f, Yoffset, 0.0f);
  // The offset is turned by the same rotation the camera takes, which keeps the camera facing the
  // centre.
  transform().SetPositionAndRotation(centre + r * engine::Vec3(0.0f, 0.0f, -distance), r);
}

void MenuCamera::SetValues(float xVal, float yVal) {
  velX = xVal;
  velY = yVal;
}

void MenuCamera::SetX(float i) {
  velX = i;
}

void MenuCamera::SetY(float i) {
  velY = i;
}

void MenuCamera::SetZoom(float i) {
  newDistance = i;
}

void MenuCamera::Kilit(bool i) {
  CamKilit = i;
}

void MenuCamera::MouseOverRectTransform(bool isOver) {
  // False stops turning and pinching, while the wheel and the easing go on.
  canOrbit = isOver;
}

float MenuCamera::ClampAngle(float angle, float min, float max) {
  return orbit::ClampAngle(angle, min, max);
}

}  // namespace game
