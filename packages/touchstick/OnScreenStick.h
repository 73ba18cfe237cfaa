#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {
class Graphic;
class RectTransform;
}  // namespace engine

namespace touchstick {

// A thumb stick drawn on a screen canvas: this object's box is the pad, its knob follows the
// finger up to the rim. The deflection is the finger's offset from the pad's centre over the
// pad's radius (half its smaller side), at most 1 long; inside the dead zone it reads zero and
// beyond it rises from zero, so the stick does not jump at the dead zone's edge. The stick
// follows the finger that pressed it; other fingers on it are ignored until that one lifts.
//
// Components that need to know when the stick is held (walking, looking) go on the same
// object: the UI sends the press and the release to every handler there.
class OnScreenStick : public engine::Component,
                      public engine::PointerDownHandler,
                      public engine::PointerUpHandler,
                      public engine::DragHandler {
  DK_COMPONENT(OnScreenStick, engine::Component)

 public:
  static constexpr float kMaxDeadZone = 0.9f;

  float deadZone = 0.1f;     // fraction of the radius that reads as centred, 0..kMaxDeadZone
  float handleRange = 1.0f;  // the knob's travel as a fraction of the radius
  // While no finger holds the stick, read the "Horizontal" and "Vertical" input axes instead
  // (keyboard play). Off unless the scene asks: two sticks on screen would both take the keys.
  bool keyboardFallback = false;
  // Draw the pad and everything on it only while a touch screen is in use (the input's last
  // device): on a desktop the stick is unseen until the first touch, and again after the mouse
  // or a key is used. Unseen it still takes presses, so keyboard play can drive it.
  bool showOnlyForTouch = false;
  engine::Ref<engine::RectTransform> knob;  // the first child's box when not set

  // Deflection from -1 (left, down) to 1 (right, up).
  float Horizontal() const { return Direction().x; }
  float Vertical() const { return Direction().y; }
  engine::Vec2 Direction() const;

  bool isHeld() const { return held_; }
  // The finger holding the stick; meaningful while held.
  int pointerId() const { return pointerId_; }

  void Update() override;
  void OnDisable() override;
  void OnPointerDown(const engine::PointerEvent& event) override;
  void OnDrag(const engine::PointerEvent& event) override;
  void OnPointerUp(const engine::PointerEvent& event) override;

 private:
  void Follow(engine::Vec2 screen);
  void LetGo();
  engine::RectTransform* KnobBox() const;
  void SetUnseen(bool unseen);
  bool HeldBy(int pointerId) const { return held_ && pointerId_ == pointerId; }

  engine::Vec2 deflection_{0.0f};
  int pointerId_ = 0;
  bool held_ = false;
  // While unseen: the graphics made invisible, each with the alpha it is shown with.
  struct Faded {
    engine::Ref<engine::Graphic> graphic;
    float alpha;
  };
  std::vector<Faded> faded_;
  bool unseen_ = false;
};

}  // namespace touchstick
