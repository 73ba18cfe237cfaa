/*
 * Eases a scroll bar to a goal item and reports the choice once it lands. Taps, the wheel and a
 * change in what the garage shows set goal_ and clear landed_; a drag drops the goal. Update then
 * moves the bar through Settle and makes the view follow. Goals are item indices, whereas choices
 * are goal_ / stride.
 */
#include "game/Garage/CarouselSnap.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/time/Clock.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "game/Garage/Carousel.h"
#include "game/Garage/CarouselRules.h"

namespace game {

DK_REFLECT(CarouselSnap) {
  DK_OP(Pick);
  DK_OP(Heading);
  DK_FIELD(stride);
  DK_FIELD(rate);
}

engine::Scrollbar* CarouselSnap::Bar() const {
  const Carousel* strip = carousel.get();
  return strip && strip->scrollbar ? strip->scrollbar->GetComponent<engine::Scrollbar>() : nullptr;
}

int CarouselSnap::Items() const {
  const Carousel* strip = carousel.get();
  return strip ? static_cast<int>(strip->transform().childCount()) : 0;
}

int CarouselSnap::Heading() const {
  return dragging_ || goal_ < 0 || stride < 1 ? -1 : goal_ / stride;
}

void CarouselSnap::Pick(int choice) {
  const int count = Items();
  // With seven items and stride 2 the choices run from 0 to 3.
  if (dragging_ || stride < 1 || choice < 0 || choice > (count - 1) / stride) return;
  goal_ = choice * stride;
  landed_ = false;
}

void CarouselSnap::Update() {
  engine::Scrollbar* bar = Bar();
  const int count = Items();
  if (!bar || count < 2 || stride < 1) return;
  // Returning before lastShown_ is touched keeps a change made during the drag noticeable
  // afterwards.
  if (dragging_) return;
  const int now = shown ? shown() : -1;
  if (now != lastShown_) {
    lastShown_ = now;
    if (now >= 0 && now <= (count - 1) / stride) {
      goal_ = now * stride;
      landed_ = false;
      // Choice 2 with stride 2 and seven items is goal 4, so the bar jumps to 4 / 6, about 0.67.
      if (!placed_) bar->SetValue(static_cast<float>(goal_) / static_cast<float>(count - 1));
    }
  }
  placed_ = true;
  // Let go after a drag: the nearest stop.
  if (goal_ < 0 || goal_ >= count) {
    // This also replaces a goal left past the end after items were removed.
    goal_ = carousel::NearestStop(count, stride, bar->value());
    landed_ = false;
  }
  if (!landed_) Settle(*bar);
  if (view) view->SetHorizontalNormalizedPosition(bar->value());
}

void CarouselSnap::Settle(engine::Scrollbar& bar) {
  const float target = static_cast<float>(goal_) / static_cast<float>(Items() - 1);
  const float at = bar.value();
  if (std::abs(target - at) > kLanded) {
    bar.SetValue(at + (target - at) * carousel::SettleShare(rate, time().deltaTime()));
    return;
  }
  // ModiyFocus sets the exact snap position, which closes the last gap of at most kLanded.
  carousel->ModiyFocus(goal_);
  landed_ = true;
  const int choice = goal_ / stride;
  // The garage already shows this choice, so there is nothing to pass on.
  if (choice == lastShown_) return;
  // Taken as shown: a choice the garage refuses is then followed back.
  lastShown_ = choice;
  // If the garage goes on showing 1 after being offered 2, the next Update sees 1 differ from
  // lastShown_ and eases back.
  if (choose) choose(choice);
}

void CarouselSnap::OnBeginDrag(const engine::PointerEvent&) {
  dragging_ = true;
  goal_ = -1;
  landed_ = false;
  wheel_ = 0.0f;
}

void CarouselSnap::OnDrag(const engine::PointerEvent&) {
  Follow();
}

void CarouselSnap::OnEndDrag(const engine::PointerEvent&) {
  Follow();  // a flick may end in the frame it began
  dragging_ = false;
}

void CarouselSnap::Follow() {
  engine::Scrollbar* bar = Bar();
  // During a drag the view leads and the bar follows, the reverse of the end of Update.
  if (bar && view) bar->SetValueWithoutNotify(view->horizontalNormalizedPosition());
}

void CarouselSnap::OnScroll(float notches) {
  engine::Scrollbar* bar = Bar();
  const int count = Items();
  if (dragging_ || !bar || count < 2 || stride < 1 || !std::isfinite(notches)) return;
  wheel_ += notches;
  // Fractions add up: three turns of 0.4 make 1.2, which moves one stop and leaves 0.2 for later.
  const float whole = std::trunc(wheel_);
  if (whole == 0.0f) return;
  wheel_ -= whole;
  // Turned away from the player the strip goes back, as a page scrolls up.
  const int steps =
      -static_cast<int>(std::clamp(whole, -static_cast<float>(count), static_cast<float>(count)));
  // Counting from the goal rather than the bar lets quick turns add up while the strip is still
  // moving.
  const int from = goal_ >= 0 ? goal_ : carousel::NearestStop(count, stride, bar->value());
  goal_ = carousel::StopAfter(count, stride, from, steps);
  landed_ = false;
}

}  // namespace game
