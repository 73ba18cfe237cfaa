#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {
class RectTransform;
class Text;
}  // namespace engine

namespace game {

class GameManager;

// A look pad of its own for the right half of the screen: it draws its knob and turns Kamera
// by the finger's offset from the pad's centre, only while one finger holds it there.
class JoystickYedek : public engine::Component,
                      public engine::PointerDownHandler,
                      public engine::PointerUpHandler,
                      public engine::DragHandler {
  DK_COMPONENT(JoystickYedek, engine::Component)

 public:
  engine::Ref<engine::RectTransform> Background;  // this object's box, pivot at its centre
  bool Pressed = false;
  int PointerId = 0;
  engine::Ref<engine::RectTransform> Handle;  // the knob; the first child's box when not set
  float HandleRange = 1.0f;                   // knob travel as a fraction of the pad's radius
  engine::Ref<engine::GameObject> Kamera;
  float mouseSensitivity = 100.0f;  // degrees a second per screen pixel of offset
  float xRotation = 0.0f;           // pitch, -90 (straight up) .. 0 (horizon)
  float yRotation = 0.0f;
  engine::Ref<GameManager> gameManager;
  bool Sagpanel = false;  // the last pointer event lay on the right half of the screen
  engine::Ref<engine::Text> textyeni;
  engine::Vec2 InputVector{0.0f};  // knob offset, each axis -1 .. 1

  // InputVector made usable as a direction: full length past a quarter of the way, nothing
  // inside the smallest nudge, and four times the offset in between.
  engine::Vec2 AxisNormalized() const;
  float AxisNormalizedX() const { return AxisNormalized().x; }
  float AxisNormalizedY() const { return AxisNormalized().y; }

  void Start() override;
  void Update() override;
  void OnDisable() override;
  void OnPointerDown(const engine::PointerEvent& event) override;
  void OnDrag(const engine::PointerEvent& event) override;
  void OnPointerUp(const engine::PointerEvent& event) override;

 private:
  bool OnRightHalf(engine::Vec2 screen) const;
  void Release(int pointerId);
};

}  // namespace game
