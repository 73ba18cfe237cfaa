/*
 * Does the minimap's arithmetic without keeping state: a world position becomes a map fraction
 * that can be held in from the edge, and a rotation becomes a heading that picks an arrow picture.
 */
#include "packages/minimap/MapProjection.h"

#include <algorithm>
#include <cmath>

namespace minimap {

namespace {

// Below this a forward has no heading of its own over the ground.
constexpr float kLevelEpsilon = 1e-4f;

float Along(float value, float min, float max) {
  const float span = max - min;
  // A negative span is allowed and mirrors the axis: with min 10 and max 0, the value 10 lies at
  // 0.
  if (!(std::abs(span) > 0.0f) || !std::isfinite(value) || !std::isfinite(span)) return 0.5f;
  return (value - min) / span;
}

float Clamp(float fraction, float margin) {
  // Also catches a NaN margin, and keeps the lower bound under the upper one, as std::clamp
  // requires.
  if (!(margin < 0.5f)) return 0.5f;
  if (std::isnan(fraction)) return 0.5f;
  return std::clamp(fraction, std::max(margin, 0.0f), 1.0f - std::max(margin, 0.0f));
}

}  // namespace

engine::Vec2 MapFraction(const WorldArea& area, engine::Vec3 position) {
  return {Along(position.x, area.min.x, area.max.x), Along(position.z, area.min.y, area.max.y)};
}

engine::Vec2 ClampToMap(engine::Vec2 fraction, engine::Vec2 margin) {
  return {Clamp(fraction.x, margin.x), Clamp(fraction.y, margin.y)};
}

float MapHeading(engine::Quat rotation) {
  const engine::Vec3 forward = rotation * engine::kForward;
  float degrees = 0.0f;
  if (std::hypot(forward.x, forward.z) > kLevelEpsilon) {
    degrees = glm::degrees(std::atan2(forward.x, forward.z));
  } else {
    // Here forward has almost no ground part to measure; a right side pointing east gives 90 - 90
    // = 0, north.
    const engine::Vec3 right = rotation * engine::kRight;
    degrees = glm::degrees(std::atan2(right.x, right.z)) - 90.0f;
  }
  if (!std::isfinite(degrees)) return 0.0f;
  degrees = std::fmod(degrees, 360.0f);
  if (degrees < 0.0f) degrees += 360.0f;
  // Adding 360 to a tiny negative can round to 360 itself, which is outside the range.
  return degrees >= 360.0f ? 0.0f : degrees;
}

int HeadingPicture(float headingDegrees, int count) {
  if (count <= 1 || !std::isfinite(headingDegrees)) return 0;
  const float step = 360.0f / static_cast<float>(count);
  const float turns = std::fmod(headingDegrees, 360.0f) / step;
  // With 8 pictures, 350 / 45 is about 7.8 and rounds to 8, which wraps to picture 0; -90 gives
  // -2, then 6.
  const int nearest = static_cast<int>(std::lround(turns)) % count;
  return nearest < 0 ? nearest + count : nearest;
}

}  // namespace minimap
