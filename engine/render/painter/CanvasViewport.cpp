#include "engine/render/painter/CanvasViewport.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"

namespace engine {

PixelRect PixelRect::Intersect(const PixelRect& other) const {
  const Vec2 lo = glm::max(min, other.min);
  return PixelRect{lo, glm::max(lo, glm::min(max, other.max))};
}

CanvasViewport::CanvasViewport(Vec2 canvasSize, Vec2 viewportSize)
    : origin_(0.0f, viewportSize.y), viewport_(viewportSize) {
  for (int i = 0; i < 2; ++i) {
    if (canvasSize[i] > 0.0f) scale_[i] = viewportSize[i] / canvasSize[i];
  }
}

Vec2 CanvasViewport::ToPixels(Vec2 canvasPoint) const {
  return Vec2(origin_.x + canvasPoint.x * scale_.x, origin_.y - canvasPoint.y * scale_.y);
}

PixelRect CanvasViewport::ToPixels(const UiRect& canvasRect) const {
  const Vec2 bottomLeft = ToPixels(canvasRect.min);
  const Vec2 topRight = ToPixels(canvasRect.max());
  return PixelRect{Vec2(bottomLeft.x, topRight.y), Vec2(topRight.x, bottomLeft.y)};
}

std::optional<CanvasViewport> WorldCanvasViewport(const Canvas& canvas, const Camera& camera,
                                                  Vec2 viewportSize) {
  constexpr float kNearest = 0.05f;
  const Transform& place = canvas.transform();
  const Vec3 screen = camera.WorldToScreenPoint(place.position(), viewportSize);
  if (!(screen.z > kNearest) || screen.z > kWorldLabelRange) return std::nullopt;
  const float fov = glm::radians(std::clamp(camera.fieldOfView, 1.0f, 179.0f));
  const float pixelsPerMetre = viewportSize.y / (2.0f * std::tan(fov / 2.0f) * screen.z);
  const Vec3 metresPerUnit = place.lossyScale();
  return CanvasViewport(Vec2(metresPerUnit.x, metresPerUnit.y) * pixelsPerMetre,
                        Vec2(screen.x, viewportSize.y - screen.y), viewportSize);
}

}  // namespace engine
