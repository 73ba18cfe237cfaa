#include "engine/render/painter/ImageFill.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr float kTurn = 360.0f;

ImageFill StraightFill(int axis, bool fromFarEnd, float amount) {
  ImageFill fill;
  if (fromFarEnd) {
    fill.min[axis] = 1.0f - amount;
  } else {
    fill.max[axis] = amount;
  }
  return fill;
}

// Where the ray from the centre at `degrees` (0 right, counter-clockwise) leaves the box.
Vec2 EdgePoint(float degrees) {
  const float radians = glm::radians(degrees);
  const Vec2 direction(std::cos(radians), std::sin(radians));
  const float reach = std::max(std::abs(direction.x), std::abs(direction.y));
  return Vec2(0.5f) + 0.5f * direction / reach;
}

ImageFill RadialFill(int origin, bool clockwise, float amount) {
  // Origins 0..3 are bottom, right, top, left.
  static constexpr float kStart[] = {270.0f, 0.0f, 90.0f, 180.0f};
  const float start = kStart[origin];
  const float sweep = amount * kTurn;
  const float sign = clockwise ? -1.0f : 1.0f;
  ImageFill fill;
  fill.radial = true;
  if (sweep <= 0.0f) return fill;
  // Between two corners the edge is straight, so a wedge from the centre is a triangle.
  float from = 0.0f;
  while (from < sweep && fill.wedgeCount < ImageFill::kMaxWedges) {
    const float angle = start + sign * from;
    // The next corner (at 45 + 90k degrees) in the sweep's direction, strictly past `angle`.
    const float sinceCorner = std::fmod(std::fmod(sign * (angle - 45.0f), 90.0f) + 90.0f, 90.0f);
    const float toCorner = 90.0f - sinceCorner;
    const float to = std::min(sweep, from + (toCorner < 1e-3f ? 90.0f : toCorner));
    fill.wedges[fill.wedgeCount++] = {Vec2(0.5f), EdgePoint(angle), EdgePoint(start + sign * to)};
    from = to;
  }
  return fill;
}

}  // namespace

ImageFill FillOf(Image::ImageType type, Image::FillMethod method, int origin, bool clockwise,
                 float amount) {
  if (type == Image::ImageType::Simple) return ImageFill{};
  const float shown = std::isnan(amount) ? 0.0f : std::clamp(amount, 0.0f, 1.0f);
  switch (method) {
    case Image::FillMethod::Horizontal:
      return StraightFill(0, origin == 1, shown);
    case Image::FillMethod::Vertical:
      return StraightFill(1, origin == 1, shown);
    case Image::FillMethod::Radial360:
      return RadialFill(origin >= 0 && origin <= 3 ? origin : 0, clockwise, shown);
  }
  return ImageFill{};
}

ImageFill FillOf(const Image& image) {
  return FillOf(image.imageType, image.fillMethod, image.fillOrigin, image.fillClockwise,
                image.fillAmount());
}

}  // namespace engine
