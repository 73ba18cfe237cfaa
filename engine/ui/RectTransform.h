#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/UiRect.h"

namespace engine {

// The layout box of a UI object, placed inside its parent's box: the anchors are fractions of
// the parent's rectangle (equal anchors pin a point, different ones stretch), the pivot is the
// point of this box, as a fraction of its size, that sits at anchoredPosition from the anchor
// point, and sizeDelta is the size beyond the anchors' span. The root box of a screen canvas
// covers the screen and is driven by the Canvas. Units are canvas units; below the root, the
// Transform's local scale (x and y) multiplies a box and everything in it (a popup growing in);
// the Transform's position and rotation are not used.
class RectTransform final : public Component {
  DK_COMPONENT(RectTransform, Component)
 public:
  enum class Axis { Horizontal, Vertical };

  // The object's box, added if it has none.
  static RectTransform& Require(GameObject& object);

  Vec2 anchorMin() const { return anchorMin_; }
  Vec2 anchorMax() const { return anchorMax_; }
  Vec2 pivot() const { return pivot_; }
  Vec2 anchoredPosition() const { return anchoredPosition_; }
  Vec2 sizeDelta() const { return sizeDelta_; }
  void SetAnchorMin(Vec2 anchor) { anchorMin_ = anchor; }
  void SetAnchorMax(Vec2 anchor) { anchorMax_ = anchor; }
  void SetAnchors(Vec2 min, Vec2 max) {
    anchorMin_ = min;
    anchorMax_ = max;
  }
  void SetPivot(Vec2 pivot) { pivot_ = pivot; }
  void SetAnchoredPosition(Vec2 position) { anchoredPosition_ = position; }
  void SetSizeDelta(Vec2 size) { sizeDelta_ = size; }

  // The box in its own units, relative to its pivot.
  UiRect rect() const;
  // The box in canvas units (origin at the canvas's bottom-left corner).
  UiRect worldRect() const;
  // Canvas units per unit of this box (the product of the local scales above it).
  Vec2 worldScale() const;
  // The nearest box above, or nullptr at a root.
  RectTransform* parentRect() const;
  // worldRect() of each active child box, in child order, with this box placed once for all of
  // them rather than once each.
  std::vector<UiRect> activeChildWorldRects() const;

  // Sets sizeDelta so the box is `size` wide (or high) with the anchors as they are.
  void SetSizeWithCurrentAnchors(Axis axis, float size);

  // Where the pivot sits in canvas units, the scale of this box's units, and its size. A walk
  // down the tree places each box in its parent's placement (PlaceIn) instead of going back up
  // to the root for each one, as Place does.
  struct Placement {
    Vec2 origin{0.0f};
    Vec2 scale{1.0f};
    Vec2 size{0.0f};
  };
  Placement Place() const;
  // Placed inside `parent`, which is placed at `outer` (no parent: an empty box at the origin).
  Placement PlaceIn(const RectTransform* parent, const Placement& outer) const;
  UiRect WorldRectAt(const Placement& p) const;

 private:
  Vec2 anchorMin_{0.5f};
  Vec2 anchorMax_{0.5f};
  Vec2 pivot_{0.5f};
  Vec2 anchoredPosition_{0.0f};
  Vec2 sizeDelta_{100.0f};
};

}  // namespace engine
