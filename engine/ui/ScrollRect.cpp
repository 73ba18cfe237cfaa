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
  Unlink(axis);
  if (!bar) return;
  bars_[axis].bar = Ref<Scrollbar>(bar);
  bars_[axis].listener =
      bar->onValueChanged.AddListener([self = Ref<ScrollRect>(*this), axis](float value) {
        if (ScrollRect* scroll = self.get(); scroll && !scroll->destroying()) {
          scroll->SetAxisPosition(axis, value);
        }
      });
  ShowOnScrollbars();
}

void ScrollRect::Unlink(int axis) {
  if (Scrollbar* old = bars_[axis].bar.get())
    old->onValueChanged.RemoveListener(bars_[axis].listener);
  bars_[axis] = LinkedBar{};
}

void ScrollRect::OnDestroy() {
  Unlink(0);
  Unlink(1);
}

float ScrollRect::Range(int axis) {
  const RectTransform* box = content_.get();
  return box ? box->worldRect().size[axis] - viewport().worldRect().size[axis] : 0.0f;
}

float ScrollRect::AxisPosition(int axis) {
  const float range = Range(axis);
  if (!(range > 0.0f)) return 0.0f;
  const float offset = viewport().worldRect().min[axis] - content_->worldRect().min[axis];
  return std::clamp(offset / range, 0.0f, 1.0f);
}

Vec2 ScrollRect::normalizedPosition() {
  return Vec2(AxisPosition(0), AxisPosition(1));
}

void ScrollRect::SetNormalizedPosition(Vec2 position) {
  SetAxisPosition(0, position.x);
  SetAxisPosition(1, position.y);
}

void ScrollRect::SetAxisPosition(int axis, float position) {
  const float range = Range(axis);
  if (!(range > 0.0f)) return;
  const float wanted = std::isnan(position) ? 0.0f : std::clamp(position, 0.0f, 1.0f);
  const float offset = viewport().worldRect().min[axis] - content_->worldRect().min[axis];
  MoveContent(axis, offset - wanted * range);
  ShowOnScrollbars();
}

void ScrollRect::MoveContent(int axis, float distance) {
  RectTransform* box = content_.get();
  if (!box) return;
  const RectTransform* parent = box->parentRect();
  const float scale = parent ? parent->worldScale()[axis] : 1.0f;
  if (scale == 0.0f) return;
  Vec2 position = box->anchoredPosition();
  position[axis] += distance / scale;
  box->SetAnchoredPosition(position);
}

void ScrollRect::Clamp() {
  for (int axis = 0; axis < 2; ++axis) {
    const float range = Range(axis);
    if (!Scrolls(axis) || !(range > 0.0f)) continue;
    const float offset = viewport().worldRect().min[axis] - content_->worldRect().min[axis];
    MoveContent(axis, offset - std::clamp(offset, 0.0f, range));
  }
}

void ScrollRect::ShowOnScrollbars() {
  for (int axis = 0; axis < 2; ++axis) {
    Scrollbar* bar = bars_[axis].bar.get();
    if (!bar) continue;
    const float range = Range(axis);
    const float contentSize = range + viewport().worldRect().size[axis];
    bar->SetSize(range > 0.0f ? 1.0f - range / contentSize : 1.0f);
    bar->SetValueWithoutNotify(AxisPosition(axis));
  }
}

void ScrollRect::LateUpdate() {
  Clamp();
  ShowOnScrollbars();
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
  box->SetAnchoredPosition(position);
  for (int axis = 0; axis < 2; ++axis) {
    if (Scrolls(axis)) MoveContent(axis, travelled[axis]);
  }
  Clamp();
  ShowOnScrollbars();
}

}  // namespace engine
