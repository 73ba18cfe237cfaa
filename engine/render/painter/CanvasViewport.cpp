/*
 * Converts canvas units, y up, to viewport pixels, y down, by scaling each axis and measuring from
 * the pixel where the canvas origin lands.
 */
#include "engine/render/painter/CanvasViewport.h"

namespace engine {

PixelRect PixelRect::Intersect(const PixelRect& other) const {
  const Vec2 lo = glm::max(min, other.min);
  return PixelRect{lo, glm::max(lo, glm::min(max, other.max))};
}

CanvasViewport::CanvasViewport(Vec2 canvasSize, Vec2 viewportSize)
    : viewport_(viewportSize), origin_(0.0f, viewportSize.y) {
  // An axis without a positive canvas size keeps scale 1, avoiding a division by zero.
  for (int i = 0; i < 2; ++i) {
    if (canvasSize[i] > 0.0f) scale_[i] = viewportSize[i] / canvasSize[i];
  }
}

CanvasViewport CanvasViewport::Placed(Vec2 origin, float pixelsPerUnit, Vec2 viewportSize) {
  CanvasViewport placed;
  placed.scale_ = Vec2(pixelsPerUnit);
  placed.viewport_ = viewportSize;
  placed.origin_ = origin;
  return placed;
}

Vec2 CanvasViewport::ToPixels(Vec2 canvasPoint) const {
  return origin_ + Vec2(canvasPoint.x * scale_.x, -canvasPoint.y * scale_.y);
}

PixelRect CanvasViewport::ToPixels(const UiRect& canvasRect) const {
  const Vec2 bottomLeft = ToPixels(canvasRect.min);
  const Vec2 topRight = ToPixels(canvasRect.max());
  return PixelRect{Vec2(bottomLeft.x, topRight.y), Vec2(topRight.x, bottomLeft.y)};
}

}  // namespace engine
