#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/input/Touch.h"
#include "engine/reflect/Reflect.h"

namespace game {

// The showroom's orbit camera round `target`: one finger (or a mouse drag, which the desktop
// sends as a touch) turns it, or the mouse with "Fire2" held while touch orbiting is off; two
// fingers pinch to zoom, as the scroll wheel does; the angles and distance ease towards their
// targets and the pitch is held between its limits.
class MenuCamera : public engine::Component {
  DK_COMPONENT(MenuCamera, engine::Component)

 public:
  engine::Ref<engine::GameObject> target;
  float zoomMultiplier = 8.0f;
  float xSpeed = 120.0f;
  float ySpeed = 120.0f;
  float yMinLimit = -20.0f;
  float yMaxLimit = 80.0f;
  float distanceMin = 0.5f;
  float distanceMax = 15.0f;
  float newDistance = 6.5f;
  bool orbit = false;
  bool allowTouchOrbit = true;
  engine::Touch touch;
  bool canOrbit = true;
  bool CamKilit = true;
  float distance = 10.0f;
  float x = 0.0f;
  float y = 0.0f;
  float velX = 55.0f;
  float velY = 22.0f;
  float Yoffset = 0.0f;
  // Metres of zoom per pixel the two fingers move apart.
  float pinchZoom = 0.02f;
  // What scene start sets (the scene may choose its own).
  float startDistance = 6.5f;
  float startYaw = 55.0f;
  float startPitch = 22.0f;

  void Start() override;
  void Update() override;
  void LateUpdate() override;

  void SetValues(float xVal, float yVal);
  void SetX(float i);
  void SetY(float i);
  void SetZoom(float i);
  void Kilit(bool i);
  void MouseOverRectTransform(bool isOver);
  static float ClampAngle(float angle, float min, float max);

 private:
  bool OnUi(const engine::Touch& finger) const;
  void Pinch();
};

}  // namespace game
