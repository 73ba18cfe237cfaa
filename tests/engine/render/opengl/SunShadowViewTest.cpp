#include "engine/render/opengl/SunShadowView.h"

#include <gtest/gtest.h>

#include <cmath>

namespace engine {
namespace {

Vec3 OnMap(const SunShadowView& fit, Vec3 world) {
  return Vec3(fit.toMap * Vec4(world, 1.0f));
}

TEST(SunShadowView, HoldsTheViewOutToItsDistanceWhereverItLooks) {
  const Vec3 toLight = glm::normalize(Vec3(0.3f, 0.8f, -0.5f));
  for (const Vec3 forward : {kForward, kRight, glm::normalize(Vec3(-1, -0.3f, -1))}) {
    const ShadowedView view{{-54, 1.7f, 12}, forward, 60.0f, 16.0f / 9.0f, 25.0f};
    const SunShadowView fit = SunShadowView::Fit(view, toLight, 1024);
    EXPECT_NEAR(fit.texelSize * 1024.0f, 2.0f * fit.radius, 1e-3f);
    // The eye, a point far ahead and the far corners of the view all land on the map.
    const Vec3 side = glm::normalize(glm::cross(kUp, forward));
    const float halfHeight = std::tan(glm::radians(30.0f));
    for (const Vec3 offset :
         {Vec3(0.0f), forward * 25.0f,
          (forward + side * halfHeight * 16.0f / 9.0f + kUp * halfHeight) * 25.0f}) {
      const Vec3 at = OnMap(fit, view.eye + offset);
      for (int axis = 0; axis < 3; ++axis) {
        EXPECT_GE(at[axis], 0.0f);
        EXPECT_LE(at[axis], 1.0f);
      }
    }
    // Nearer the sun is nearer on the map: a roof above shadows the floor below it.
    EXPECT_LT(OnMap(fit, view.eye + toLight * 5.0f).z, OnMap(fit, view.eye).z);
  }
}

TEST(SunShadowView, ShadowsStandStillAsTheCameraMoves) {
  const Vec3 toLight = glm::normalize(Vec3(0.3f, 0.8f, -0.5f));
  const Vec3 corner{-50, 0, 15};
  const SunShadowView before = SunShadowView::Fit({{-54, 1.7f, 10}, kForward}, toLight, 1024);
  const Vec3 was = OnMap(before, corner) * 1024.0f;
  for (float step : {0.003f, 0.02f, 0.31f}) {
    const SunShadowView after =
        SunShadowView::Fit({{-54 + step, 1.7f, 10 + step}, kForward}, toLight, 1024);
    const Vec3 now = OnMap(after, corner) * 1024.0f;
    // The same world point lies on the same spot within a texel, shifted by whole texels only.
    for (int axis = 0; axis < 2; ++axis) {
      const float shift = now[axis] - was[axis];
      EXPECT_NEAR(shift, std::round(shift), 0.02f) << step;
    }
  }
}

}  // namespace
}  // namespace engine
