#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/SlideDirection.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class RectTransform;

// A value between minValue and maxValue, set by pressing or dragging along the slider's box.
// The optional fill and handle boxes are re-anchored to show the value.
class Slider : public Selectable, public DragHandler {
  DK_COMPONENT(Slider, Selectable)
 public:
  SlideDirection direction = SlideDirection::LeftToRight;
  UiEvent<float> onValueChanged;

  float value() const { return value_; }
  // Clamped to the range (either way round) and rounded when wholeNumbers; a non-number gives
  // minValue. onValueChanged fires when the value changes.
  void SetValue(float value) { Set(value, true); }
  void SetValueWithoutNotify(float value) { Set(value, false); }
  float normalizedValue() const;
  void SetNormalizedValue(float fraction);

  float minValue() const { return minValue_; }
  float maxValue() const { return maxValue_; }
  bool wholeNumbers() const { return wholeNumbers_; }
  // These re-clamp the value (notifying when it changes). Non-numbers are refused.
  void SetMinValue(float value);
  void SetMaxValue(float value);
  void SetWholeNumbers(bool whole);

  RectTransform* fillRect() const;
  RectTransform* handleRect() const;
  void SetFillRect(RectTransform* fill);
  void SetHandleRect(RectTransform* handle);

  void OnPointerDown(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;

 private:
  void Set(float value, bool notify);
  void SetFromPointer(Vec2 screen);
  void ShowValue();

  float minValue_ = 0.0f;
  float maxValue_ = 1.0f;
  bool wholeNumbers_ = false;
  float value_ = 0.0f;
  Ref<RectTransform> fillRect_;
  Ref<RectTransform> handleRect_;
};

}  // namespace engine
