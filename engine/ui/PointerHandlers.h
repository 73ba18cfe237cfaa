#pragma once

#include "engine/core/Math.h"

namespace engine {

// A press, drag or release as a control receives it. Positions are screen pixels, origin at
// the bottom-left; pressPosition is where this pointer went down.
struct PointerEvent {
  int pointerId = 0;
  Vec2 position{0.0f};
  Vec2 delta{0.0f};
  Vec2 pressPosition{0.0f};
};

// Interfaces a component inherits next to Component to receive pointer events from the UI
// event system (controls, on-screen joysticks). The nearest object up from the touched graphic
// that has any of them receives the press.
class PointerDownHandler {
 public:
  virtual ~PointerDownHandler() = default;
  virtual void OnPointerDown(const PointerEvent& event) = 0;
};

class PointerUpHandler {
 public:
  virtual ~PointerUpHandler() = default;
  virtual void OnPointerUp(const PointerEvent& event) = 0;
};

// Released over the object that took the press.
class PointerClickHandler {
 public:
  virtual ~PointerClickHandler() = default;
  virtual void OnPointerClick(const PointerEvent& event) = 0;
};

// Drags go to the nearest drag handler up from the touched graphic. When that is the object
// that took the press, they start at once; when it is an ancestor (a list under its buttons),
// they start once the pointer has travelled a few pixels, and the press is then let go
// without a click.
class DragHandler {
 public:
  virtual ~DragHandler() = default;
  virtual void OnBeginDrag(const PointerEvent&) {}
  virtual void OnDrag(const PointerEvent& event) = 0;
  virtual void OnEndDrag(const PointerEvent&) {}
};

// The mouse wheel turned over the object or a child: notches, positive away from the player.
// It goes to the nearest scroll handler up from the graphic under the mouse.
class ScrollHandler {
 public:
  virtual ~ScrollHandler() = default;
  virtual void OnScroll(float notches) = 0;
};

}  // namespace engine
