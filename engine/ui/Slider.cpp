/*
 * Keeps a number inside a range and mirrors it in the anchors of the fill and handle boxes.
 * Pointer input becomes a box fraction, then a distance along the direction, then a value; that
 * path and the setters for the value and the range all end in Set, which alone writes value_. Set
 * shows the value before it notifies, so listeners find the boxes already moved.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/log/Log.h"
#include "engine/ui/RectTransform.h"

namespace engine {

DK_REFLECT(Slider) {
  DK_FIELD(direction);
  DK_OP(value);
  DK_OP(SetValue);
  DK_OP(normalizedValue);
  DK_OP(SetNormalizedValue);
  DK_OP(minValue);
  DK_OP(SetMinValue);
  DK_OP(maxValue);
  DK_OP(SetMaxValue);
  DK_OP(wholeNumbers);
  DK_OP(SetWholeNumbers);
}

float Slider::normalizedValue() const {
  // Equal ends would divide by zero. A reversed range needs no special case: 7.5 in 10 to 0 gives
  // -2.5 / -10 = 0.25.
  if (maxValue_ == minValue_) return 0.0f;
  return std::clamp((value_ - minValue_) / (maxValue_ - minValue_), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float fraction) {
  if (std::isnan(fraction)) fraction = 0.0f;
  SetValue(std::lerp(minValue_, maxValue_, std::clamp(fraction, 0.0f, 1.0f)));
}

void Slider::SetMinValue(float value) {
  if (!std::isfinite(value)) {
    Log::Error("slider '" + gameObject().name() + "': minimum must be a number");
    return;
  }
  minValue_ = value;
  // The new end takes effect at once, so the order of calls matters: at 0.5 in 0 to 1, a minimum
  // of 5 makes the range 1 to 5 and lifts the value to 1.
  Set(value_, true);
}

void Slider::SetMaxValue(float value) {
  if (!std::isfinite(value)) {
    Log::Error("slider '" + gameObject().name() + "': maximum must be a number");
    return;
  }
  maxValue_ = value;
  Set(value_, true);
}

void Slider::SetWholeNumbers(bool whole) {
  wholeNumbers_ = whole;
  Set(value_, true);
}

RectTransform* Slider::fillRect() const {
  return fillRect_.get();
}

RectTransform* Slider::handleRect() const {
  return handleRect_.get();
}

void Slider::SetFillRect(RectTransform* fill) {
  fillRect_ = Ref<RectTransform>(fill);
  ShowValue();
}

void Slider::SetHandleRect(RectTransform* handle) {
  handleRect_ = Ref<RectTransform>(handle);
  ShowValue();
}

void Slider::Set(float value, bool notify) {
  const float low = std::min(minValue_, maxValue_);
  const float high = std::max(minValue_, maxValue_);
  // NaN is caught first because std::clamp would let it through, and low and high are sorted
  // because std::clamp needs them in order.
  float v = std::isnan(value) ? minValue_ : std::clamp(value, low, high);
  if (wholeNumbers_) {
    // Rounding alone could leave the range: in 0.5 to 3.5, the value 3.5 rounds to 4 and is
    // brought back to 3.
    const float lowest = std::ceil(low);
    const float highest = std::floor(high);
    // A range with no whole number in it (0.2 to 0.8) keeps its low end.
    v = lowest <= highest ? std::clamp(std::round(v), lowest, highest) : low;
  }
  const bool changed = v != value_;
  value_ = v;
  // Needed even when the value stays the same, since a new range moves its fraction: 5 is halfway
  // in 0 to 10 but a quarter of the way in 0 to 20.
  ShowValue();
  if (changed && notify) onValueChanged.Invoke(value_);
}

void Slider::ShowValue() {
  const float t = normalizedValue();
  if (RectTransform* fill = fillRect_.get()) SetAnchorSpan(*fill, direction, 0.0f, t);
  if (RectTransform* handle = handleRect_.get()) SetAnchorSpan(*handle, direction, t, t);
}

void Slider::SetFromPointer(Vec2 screen) {
  if (IsInteractable()) SetNormalizedValue(AlongDirection(direction, PointerFraction(screen)));
}

void Slider::OnPointerDown(const PointerEvent& event) {
  Selectable::OnPointerDown(event);
  SetFromPointer(event.position);
}

void Slider::OnDrag(const PointerEvent& event) {
  SetFromPointer(event.position);
}

}  // namespace engine
