/*
 * Slides a content box behind a viewport and keeps linked scrollbars in agreement. Drags,
 * scrollbar moves and calls from code each take a Boxes snapshot in canvas units, shift the
 * content through MoveContent, and show the result on the bars. MoveContent updates the snapshot
 * too, so the later steps need not measure again. LateUpdate repeats the clamp and display to
 * catch layout changes.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Scrollbar.h"

namespace engine {

DK_REFLECT(ScrollRect) {
  DK_FIELD(horizontal);
  DK_FIELD(vertical);
  DK_OP(horizontalNormalizedPosition);
  DK_OP(SetHorizontalNormalizedPosition);
  DK_OP(verticalNormalizedPosition);
  DK_OP(SetVerticalNormalizedPosition);
}

void ScrollRect::Awake() {
  RectTransform::Require(gameObject());
}

RectTransform* ScrollRect::content() const {
  return content_.get();
}

Scrollbar* ScrollRect::horizontalScrollbar() const {
  return bars_[0].bar.get();
}

Scrollbar* ScrollRect::verticalScrollbar() const {
  return bars_[1].bar.get();
}

void ScrollRect::SetContent(RectTransform* content) {
  content_ = Ref<RectTransform>(content);
  ShowOnScrollbars();
}

RectTransform& ScrollRect::viewport() {
  if (RectTransform* set = viewport_.get()) return *set;
  return RectTransform::Require(gameObject());
}

void ScrollRect::SetViewport(RectTransform* viewport) {
  viewport_ = Ref<RectTransform>(viewport);
  ShowOnScrollbars();
}

void ScrollRect::Link(int axis, Scrollbar* bar) {
  // Drops the previous listener first, so linking the same bar twice does not make it scroll
  // twice.
  Unlink(axis);
  if (!bar) return;
  bars_[axis].bar = Ref<Scrollbar>(bar);
  // The bar may outlive this scroll rect, so the listener holds a Ref and looks it up on each
  // call.
  bars_[axis].listener =
      bar->onValueChanged.AddListener([self = Ref<ScrollRect>(*this), axis](float value) {
        if (ScrollRect* scroll = self.get(); scroll && !scroll->destroying()) {
          scroll->SetAxisPosition(axis, value);
        }
      });
  ShowOnScrollbars();
}

void ScrollRect::Unlink(int axis) {
  // The listener must go before the entry is reset, since the reset loses its id.
  if (Scrollbar* old = bars_[axis].bar.get())
    old->onValueChanged.RemoveListener(bars_[axis].listener);
  bars_[axis] = LinkedBar{};
}

void ScrollRect::OnDestroy() {
  Unlink(0);
  Unlink(1);
}

ScrollRect::Boxes ScrollRect::Measure() {
  const UiRect view = viewport().worldRect();
  const RectTransform* box = content_.get();
  // With the view standing in for the content the range is 0, so nothing scrolls.
  return Boxes{view, box ? box->worldRect() : view};
}

float ScrollRect::Boxes::Position(int axis) const {
  const float range = Range(axis);
  // Written as a negation so that a NaN range also ends here.
  if (!(range > 0.0f)) return 0.0f;
  return std::clamp(Offset(axis) / range, 0.0f, 1.0f);
}

Vec2 ScrollRect::normalizedPosition() {
  const Boxes boxes = Measure();
  return Vec2(boxes.Position(0), boxes.Position(1));
}

void ScrollRect::SetNormalizedPosition(Vec2 position) {
  SetAxisPosition(0, position.x);
  SetAxisPosition(1, position.y);
}

// Does not ask Scrolls, so code and scrollbars can move an axis that dragging leaves alone.
void ScrollRect::SetAxisPosition(int axis, float position) {
  Boxes boxes = Measure();
  const float range = boxes.Range(axis);
  if (!(range > 0.0f)) return;
  const float wanted = std::isnan(position) ? 0.0f : std::clamp(position, 0.0f, 1.0f);
  // With range 200 and offset 50, a position of 0.75 wants offset 150, so the content moves by
  // -100.
  MoveContent(boxes, axis, boxes.Offset(axis) - wanted * range);
  ShowOnScrollbars(boxes);
}

void ScrollRect::MoveContent(Boxes& boxes, int axis, float distance) {
  RectTransform* box = content_.get();
  if (!box) return;
  const RectTransform* parent = box->parentRect();
  // The anchored position is in the parent's units: at scale 0.5, 10 canvas units become 20.
  const float scale = parent ? parent->worldScale()[axis] : 1.0f;
  if (scale == 0.0f) return;
  Vec2 position = box->anchoredPosition();
  position[axis] += distance / scale;
  box->SetAnchoredPosition(position);
  boxes.content.min[axis] += distance;
}

void ScrollRect::Clamp(Boxes& boxes) {
  for (int axis = 0; axis < 2; ++axis) {
    const float range = boxes.Range(axis);
    if (!Scrolls(axis) || !(range > 0.0f)) continue;
    const float offset = boxes.Offset(axis);
    // How far the offset lies beyond 0..range: at range 200, offset 230 gives 30, and moving the
    // content by 30 brings the offset back to 200.
    const float outside = offset - std::clamp(offset, 0.0f, range);
    if (outside != 0.0f) MoveContent(boxes, axis, outside);
  }
}

void ScrollRect::ShowOnScrollbars(const Boxes& boxes) {
  for (int axis = 0; axis < 2; ++axis) {
    Scrollbar* bar = bars_[axis].bar.get();
    if (!bar) continue;
    const float range = boxes.Range(axis);
    const float contentSize = range + boxes.view.size[axis];
    // The visible share: a view of 100 over content of 300 gives a third. Content that fits fills
    // the track.
    bar->SetSize(range > 0.0f ? 1.0f - range / contentSize : 1.0f);
    // A notifying set would call back into SetAxisPosition through the linked listener.
    bar->SetValueWithoutNotify(boxes.Position(axis));
  }
}

void ScrollRect::LateUpdate() {
  Boxes boxes = Measure();
  Clamp(boxes);
  ShowOnScrollbars(boxes);
}

void ScrollRect::OnBeginDrag(const PointerEvent&) {
  if (const RectTransform* box = content_.get()) dragStart_ = box->anchoredPosition();
}

void ScrollRect::OnDrag(const PointerEvent& event) {
  RectTransform* box = content_.get();
  const Canvas* canvas = Canvas::RootOf(gameObject());
  if (!box || !canvas) return;
  const Vec2 travelled = canvas->ScreenToCanvas(event.position - event.pressPosition);
  Vec2 position = box->anchoredPosition();
  for (int axis = 0; axis < 2; ++axis) {
    if (Scrolls(axis)) position[axis] = dragStart_[axis];
  }
  // Back to the drag's start before measuring, because the travel is counted from the press and
  // not from the last event. Overshoot past an edge therefore never adds up, and the content meets
  // the finger again on the way back.
  box->SetAnchoredPosition(position);
  Boxes boxes = Measure();
  for (int axis = 0; axis < 2; ++axis) {
    if (Scrolls(axis)) MoveContent(boxes, axis, travelled[axis]);
  }
  Clamp(boxes);
  ShowOnScrollbars(boxes);
}

}  // namespace engine
