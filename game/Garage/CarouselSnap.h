#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {
class ScrollRect;
class Scrollbar;
}  // namespace engine

namespace game {

class Carousel;

// Brings a carousel to rest. Sits on the carousel's scroll view: while the player drags the
// strip the scroll bar follows it; let go, the bar eases to the nearest stop and lands there
// through ModiyFocus, the wheel and a tap on an item (Pick) ease it to another stop, and the
// view follows the bar. Stops are every `stride`-th item; a stop's choice is its index among
// them. The rest of the garage says which choice it shows (`shown`): when that changes by
// itself (its arrow buttons) the strip eases there; a choice the player brings the strip to
// is passed on (`choose`) once it lands.
class CarouselSnap : public engine::Component,
                     public engine::DragHandler,
                     public engine::ScrollHandler {
  DK_COMPONENT(CarouselSnap, engine::Component)

 public:
  static constexpr float kLanded = 0.002f;  // of the bar: close enough to land

  engine::Ref<Carousel> carousel;
  engine::Ref<engine::ScrollRect> view;
  int stride = 1;
  float rate = 10.0f;  // of the way left per second
  std::function<int()> shown;
  std::function<void(int)> choose;

  // Slides to the choice and, there, makes it the garage's.
  void Pick(int choice);
  // The stop the strip is at or easing to, as a choice; -1 while dragged or without stops.
  int Heading() const;

  void Update() override;
  void OnBeginDrag(const engine::PointerEvent& event) override;
  void OnDrag(const engine::PointerEvent& event) override;
  void OnEndDrag(const engine::PointerEvent& event) override;
  void OnScroll(float notches) override;

 private:
  engine::Scrollbar* Bar() const;
  int Items() const;
  void Settle(engine::Scrollbar& bar);
  // The bar to where the player's drag took the view.
  void Follow();

  bool dragging_ = false;
  int goal_ = -1;  // the item eased to, -1 for none
  bool landed_ = false;
  bool placed_ = false;  // the first frame puts the strip at the shown choice at once
  int lastShown_ = -1;   // the choice the garage showed when last looked at
  float wheel_ = 0.0f;   // notches turned but not yet a whole stop
};

}  // namespace game
