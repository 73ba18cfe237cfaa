#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {
class RectTransform;
}

namespace vehicle {

// A steering wheel on screen: this object's box is the wheel, turned by a finger going round
// its middle, up to maxAngle_deg either way; let go, it turns back to straight ahead. A mark
// on its rim (the first child's box when not set) shows how far it is turned. The UI draws
// pictures upright, so the mark travels round the rim instead of the picture turning.
class SteeringWheel : public engine::Component,
                      public engine::PointerDownHandler,
                      public engine::PointerUpHandler,
                      public engine::DragHandler {
  DK_COMPONENT(SteeringWheel, engine::Component)

 public:
  float maxAngle_deg = 120.0f;
  float returnRate_degps = 360.0f;  // back to straight after release
  engine::Ref<engine::RectTransform> mark;

  float angle() const { return angle_deg_; }  // positive clockwise (turning right)
  // -1 full left .. 1 full right.
  float steer() const;

  void Update() override;
  void OnDisable() override;
  void OnPointerDown(const engine::PointerEvent& event) override;
  void OnDrag(const engine::PointerEvent& event) override;
  void OnPointerUp(const engine::PointerEvent& event) override;

 private:
  // Degrees clockwise from straight up of the screen point about the wheel's middle.
  float BearingOf(engine::Vec2 screen) const;
  void ShowMark();

  float angle_deg_ = 0.0f;
  float lastBearing_deg_ = 0.0f;
  int pointerId_ = 0;
  bool held_ = false;
};

}  // namespace vehicle
