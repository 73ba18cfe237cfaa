#pragma once

#include "engine/core/Math.h"
#include "engine/ui/UiRect.h"

namespace engine {

// A box in viewport pixels: origin at the top-left corner, y down, as the draw lists take it.
struct PixelRect {
  Vec2 min{0.0f};
  Vec2 max{0.0f};

  Vec2 size() const { return max - min; }
  bool empty() const { return !(max.x > min.x && max.y > min.y); }
  PixelRect Intersect(const PixelRect& other) const;

  bool operator==(const PixelRect&) const = default;
};

// How a canvas's units land on the viewport. A screen canvas covers the whole viewport, its
// (0, 0) at the bottom-left corner; when the input's screen is the viewport (as the window
// keeps it) this is exactly the canvas's scale factor, so what is drawn is what is hit.
class CanvasViewport {
 public:
  CanvasViewport(Vec2 canvasSize, Vec2 viewportSize);
  // A canvas whose (0, 0) lands on `origin` (pixels from the top-left), y up, at this many
  // pixels per unit on both axes: a world canvas seen from the camera.
  static CanvasViewport Placed(Vec2 origin, float pixelsPerUnit, Vec2 viewportSize);

  Vec2 ToPixels(Vec2 canvasPoint) const;
  PixelRect ToPixels(const UiRect& canvasRect) const;
  // Pixels per canvas unit, per axis.
  Vec2 scale() const { return scale_; }
  Vec2 viewportSize() const { return viewport_; }

 private:
  CanvasViewport() = default;

  Vec2 scale_{1.0f};
  Vec2 viewport_{0.0f};
  Vec2 origin_{0.0f};
};

}  // namespace engine
