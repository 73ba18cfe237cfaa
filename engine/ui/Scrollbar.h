#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/SlideDirection.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class RectTransform;

// A thumb of `size` (a fraction of the track) at `value` (0..1) along its box; dragging moves
// the thumb with the pointer. A scroll rect keeps one in step with its content.
class Scrollbar : public Selectable, public DragHandler {
  DK_COMPONENT(Scrollbar, Selectable)
 public:
  SlideDirection direction = SlideDirection::LeftToRight;
  UiEvent<float> onValueChanged;

  float value() const { return value_; }
  // Clamped to 0..1 (a non-number gives 0); onValueChanged fires when it changes.
  void SetValue(float value) { Set(value, true); }
  void SetValueWithoutNotify(float value) { Set(value, false); }
  float size() const { return size_; }
  void SetSize(float size);

  RectTransform* handleRect() const;
  void SetHandleRect(RectTransform* handle);

  void OnPointerDown(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;

 private:
  void Set(float value, bool notify);
  void ShowValue();
  // Thumb position for a pointer `along` the track, keeping the grip point under the finger.
  void FollowPointer(float along);

  float value_ = 0.0f;
  float size_ = 0.2f;
  float grip_ = 0.0f;  // pointer offset from the thumb's centre when pressed, along the track
  Ref<RectTransform> handleRect_;
};

}  // namespace engine
