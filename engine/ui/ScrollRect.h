#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/UiEvent.h"
#include "engine/ui/UiRect.h"

namespace engine {

class RectTransform;
class Scrollbar;

// A window (the viewport) onto a larger content box that a drag slides along the enabled axes,
// following the finger from where it went down. The content stays clamped inside the viewport
// on an axis where it is larger; where it fits it is left as laid out. Linked scrollbars show
// the position and the visible share, and dragging them scrolls.
class ScrollRect final : public Component, public DragHandler {
  DK_COMPONENT(ScrollRect, Component)
 public:
  bool horizontal = true;
  bool vertical = true;

  RectTransform* content() const;
  void SetContent(RectTransform* content);
  // The scroll rect's own box unless set.
  RectTransform& viewport();
  void SetViewport(RectTransform* viewport);

  Scrollbar* horizontalScrollbar() const;
  Scrollbar* verticalScrollbar() const;
  void SetHorizontalScrollbar(Scrollbar* bar) { Link(0, bar); }
  void SetVerticalScrollbar(Scrollbar* bar) { Link(1, bar); }

  // Per axis 0..1: 0 shows the content's left (bottom) edge, 1 its right (top) edge. An axis
  // on which the content fits reads 0 and does not move.
  Vec2 normalizedPosition();
  void SetNormalizedPosition(Vec2 position);
  float horizontalNormalizedPosition() { return normalizedPosition().x; }
  float verticalNormalizedPosition() { return normalizedPosition().y; }
  void SetHorizontalNormalizedPosition(float position) { SetAxisPosition(0, position); }
  void SetVerticalNormalizedPosition(float position) { SetAxisPosition(1, position); }

  void Awake() override;
  // Content that grew or shrank is clamped again and the scrollbars follow.
  void LateUpdate() override;
  void OnDestroy() override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;

 private:
  struct LinkedBar {
    Ref<Scrollbar> bar;
    UiEvent<float>::ListenerId listener = 0;
  };

  void Link(int axis, Scrollbar* bar);
  void Unlink(int axis);
  bool Scrolls(int axis) const { return axis == 0 ? horizontal : vertical; }
  // The viewport's and the content's rectangles in canvas units, measured once for all the
  // sums that need them: each is a walk up the tree. Without content, the viewport stands in.
  struct Boxes {
    UiRect view;
    UiRect content;
    // How far the content can move on an axis; 0 or less when it fits.
    float Range(int axis) const { return content.size[axis] - view.size[axis]; }
    float Offset(int axis) const { return view.min[axis] - content.min[axis]; }
    float Position(int axis) const;
  };
  Boxes Measure();
  void SetAxisPosition(int axis, float position);
  // Moves the content by a distance in canvas units, and its measured box with it.
  void MoveContent(Boxes& boxes, int axis, float distance);
  void Clamp(Boxes& boxes);
  void ShowOnScrollbars(const Boxes& boxes);
  void ShowOnScrollbars() { ShowOnScrollbars(Measure()); }

  Ref<RectTransform> content_;
  Ref<RectTransform> viewport_;
  LinkedBar bars_[2];
  Vec2 dragStart_{0.0f};  // the content's anchored position when the drag began
};

}  // namespace engine
