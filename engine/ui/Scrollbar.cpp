/*
 * Converts between a value, a thumb span on the track and a pointer position. A press records the
 * grip, and drags then reuse it, so a press has to come first. Changes pass through Set, which
 * redraws the thumb before telling listeners.
 */
#include "engine/ui/Scrollbar.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/RectTransform.h"

namespace engine {

DK_REFLECT(Scrollbar) {
  DK_FIELD(direction);
  DK_OP(value);
  DK_OP(SetValue);
  DK_OP(size);
  DK_OP(SetSize);
}

namespace {

float Fraction(float x) {
  return std::isnan(x) ? 0.0f : std::clamp(x, 0.0f, 1.0f);
}

}  // namespace

void Scrollbar::SetSize(float size) {
  size_ = Fraction(size);
  ShowValue();
}

RectTransform* Scrollbar::handleRect() const {
  return handleRect_.get();
}

void Scrollbar::SetHandleRect(RectTransform* handle) {
  handleRect_ = Ref<RectTransform>(handle);
  ShowValue();
}

void Scrollbar::Set(float value, bool notify) {
  // Cleaned before comparing, since NaN differs from everything and would always count as a
  // change.
  const float v = Fraction(value);
  const bool changed = v != value_;
  value_ = v;
  ShowValue();
  if (changed && notify) onValueChanged.Invoke(value_);
}

void Scrollbar::ShowValue() {
  // The thumb's start has only 1 - size of the track to travel: value 0.5 with size 0.2 spans 0.4
  // to 0.6.
  const float start = value_ * (1.0f - size_);
  if (RectTransform* handle = handleRect_.get()) {
    SetAnchorSpan(*handle, direction, start, start + size_);
  }
}

void Scrollbar::FollowPointer(float along) {
  // A thumb filling the track has nowhere to go.
  if (size_ >= 1.0f) return;
  // The inverse of ShowValue: a pointer at 0.5 with no grip and size 0.2 gives 0.4 / 0.8 = 0.5.
  // Set clamps pointers beyond the ends.
  SetValue((along - grip_ - size_ * 0.5f) / (1.0f - size_));
}

void Scrollbar::OnPointerDown(const PointerEvent& event) {
  Selectable::OnPointerDown(event);
  if (!IsInteractable()) return;
  const float along = AlongDirection(direction, PointerFraction(event.position));
  const float start = value_ * (1.0f - size_);
  // Grabbed on the thumb: it keeps its grip. On the track: the thumb jumps under the finger.
  grip_ = along >= start && along <= start + size_ ? along - (start + size_ * 0.5f) : 0.0f;
  FollowPointer(along);
}

void Scrollbar::OnDrag(const PointerEvent& event) {
  if (IsInteractable()) FollowPointer(AlongDirection(direction, PointerFraction(event.position)));
}

}  // namespace engine
