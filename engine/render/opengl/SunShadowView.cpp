#include "engine/render/opengl/SunShadowView.h"

#include <algorithm>
#include <cmath>

namespace engine {

SunShadowView SunShadowView::Fit(const ShadowedView& view, Vec3 toLight, int mapSize) {
  SunShadowView fit;
  const float distance = std::max(view.distance, 1.0f);
  const float halfHeight =
      std::tan(glm::radians(std::clamp(view.fieldOfView, 1.0f, 179.0f)) * 0.5f);
  const float halfWidth = halfHeight * std::max(view.aspect, 1e-3f);
  // The far corners lie `spread` off the view axis; the smallest sphere through them and the
  // eye has its centre this far ahead, but never beyond the far end.
  const float spread = distance * std::sqrt(halfWidth * halfWidth + halfHeight * halfHeight);
  const float ahead =
      std::min((distance * distance + spread * spread) / (2.0f * distance), distance);
  fit.radius =
      std::max(std::sqrt((distance - ahead) * (distance - ahead) + spread * spread), ahead);
  const Vec3 forward = glm::length(view.forward) > 1e-6f ? glm::normalize(view.forward) : kForward;
  const Vec3 sun = glm::length(toLight) > 1e-6f ? glm::normalize(toLight) : kUp;
  const Vec3 up = std::abs(sun.y) > 0.99f ? kForward : kUp;
  // Turned only: the centre is snapped in this space before the box is placed round it.
  const Mat4 turn = glm::lookAtLH(Vec3(0.0f), -sun, up);
  fit.texelSize = 2.0f * fit.radius / static_cast<float>(std::max(mapSize, 1));
  Vec3 centre = Vec3(turn * Vec4(view.eye + forward * ahead, 1.0f));
  centre.x = std::floor(centre.x / fit.texelSize) * fit.texelSize;
  centre.y = std::floor(centre.y / fit.texelSize) * fit.texelSize;
  fit.centre = Vec3(glm::inverse(turn) * Vec4(centre, 1.0f));
  const float r = fit.radius;
  const Mat4 box = glm::orthoLH_NO(centre.x - r, centre.x + r, centre.y - r, centre.y + r,
                                   centre.z - r - kCasterReach, centre.z + r);
  fit.viewProjection = box * turn;
  const Mat4 toUnit = glm::scale(glm::translate(Mat4(1.0f), Vec3(0.5f)), Vec3(0.5f));
  fit.toMap = toUnit * fit.viewProjection;
  return fit;
}

}  // namespace engine
