#pragma once

#include <optional>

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

// How a screen canvas's units land on the viewport. The canvas covers the whole viewport, its
// (0, 0) at the bottom-left corner; when the input's screen is the viewport (as the window
// keeps it) this is exactly the canvas's scale factor, so what is drawn is what is hit.
class Camera;
class Canvas;

class CanvasViewport {
 public:
  CanvasViewport(Vec2 canvasSize, Vec2 viewportSize);
  // Canvas (0, 0) at `origin` (viewport pixels, y down), `scale` pixels per canvas unit.
  CanvasViewport(Vec2 scale, Vec2 origin, Vec2 viewportSize)
      : scale_(scale), origin_(origin), viewport_(viewportSize) {}

  Vec2 ToPixels(Vec2 canvasPoint) const;
  PixelRect ToPixels(const UiRect& canvasRect) const;
  // Pixels per canvas unit, per axis.
  Vec2 scale() const { return scale_; }
  Vec2 viewportSize() const { return viewport_; }

 private:
  Vec2 scale_{1.0f};
  Vec2 origin_{0.0f};
  Vec2 viewport_{0.0f};
};

// Where a world-space canvas shows through `camera`: its origin at the projection of its
// position, facing the viewer, its units as large as they are in the world at that distance.
// None behind the camera or beyond kWorldLabelRange, where a label would be a speck.
inline constexpr float kWorldLabelRange = 40.0f;
std::optional<CanvasViewport> WorldCanvasViewport(const Canvas& canvas, const Camera& camera,
                                                  Vec2 viewportSize);

}  // namespace engine
