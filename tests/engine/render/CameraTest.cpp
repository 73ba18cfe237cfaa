/*
 * Tests how cameras are chosen and how they map between world and screen. The first tests build
 * small scenes to check which camera is main and in what order cameras render. The projection
 * tests share one posed camera and send points to pixels and pixels back to rays, so the two
 * directions check each other. The last one feeds in unusable settings and asks only for finite
 * results.
 */
#include "engine/render/Camera.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/Services.h"

namespace engine {
namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInfinity = std::numeric_limits<float>::infinity();

class CameraTest : public ::testing::Test {
 protected:
  // The default tag makes each new camera a candidate for main, so tests pass another tag to rule
  // that out.
  Camera& MakeCamera(const char* name, const char* tag = Camera::kMainCameraTag) {
    GameObject& object = scene.CreateObject(name);
    object.SetTag(tag);
    return object.AddComponent<Camera>();
  }

  Services services;
  Scene scene{services};
};

TEST_F(CameraTest, MainIsTheFirstActiveEnabledCameraTaggedMainCamera) {
  EXPECT_EQ(Camera::main(scene), nullptr);
  // Each of these three cameras fails exactly one condition: the tag, the enabled flag, or the
  // active object.
  MakeCamera("Untagged", "Untagged");
  MakeCamera("Disabled").SetEnabled(false);
  MakeCamera("Hidden").gameObject().SetActive(false);
  Camera& first = MakeCamera("First");
  Camera& second = MakeCamera("Second");
  EXPECT_EQ(Camera::main(scene), &first);
  first.SetEnabled(false);
  EXPECT_EQ(Camera::main(scene), &second);
  // No frame runs after Destroy, so main has to skip a destroyed camera at once.
  scene.Destroy(second.gameObject());
  EXPECT_EQ(Camera::main(scene), nullptr);
}

TEST_F(CameraTest, RenderOrderIsByDepthThenCreation) {
  struct Made {
    const char* name;
    float depth;
    bool active;
  };
  // A and D share depth 1, so creation order decides between them. E has the lowest depth and
  // would come first, but its object is inactive.
  const Made made[] = {{"A", 1.0f, true},
                       {"B", -1.0f, true},
                       {"C", 0.0f, true},
                       {"D", 1.0f, true},
                       {"E", -5.0f, false}};
  for (const Made& m : made) {
    Camera& camera = MakeCamera(m.name, "Untagged");
    camera.depth = m.depth;
    camera.gameObject().SetActive(m.active);
  }
  std::vector<std::string> order;
  for (const Camera* c : Camera::InRenderOrder(scene)) order.push_back(c->gameObject().name());
  EXPECT_EQ(order, (std::vector<std::string>{"B", "C", "A", "D"}));
}

class CameraProjection : public CameraTest {
 protected:
  // Looking along +X from (0, 1, -10): its right is -Z and its up +Y. With a 90 degree view
  // on an 800 x 400 screen, one unit ahead spans y -1..1 and x -2..2.
  CameraProjection() {
    camera.fieldOfView = 90.0f;
    camera.transform().SetPosition({0.0f, 1.0f, -10.0f});
    camera.transform().SetRotation(AngleAxis(90.0f, kUp));
  }
  const Vec2 screen{800.0f, 400.0f};
  // Initialised before the constructor body above runs, and after the scene in the base class.
  Camera& camera = MakeCamera("Eye");
};

TEST_F(CameraProjection, WorldPointsLandOnTheirPixels) {
  struct Case {
    const char* what;
    Vec3 world;
    Vec3 screenPoint;
  };
  // Screen points count from the bottom left, and z is the distance ahead. For "right", z = -14 is
  // 4 to the right at 4 ahead, where x spans -8..8, so the pixel is 400 + 4 / 8 * 400 = 600. For
  // "up", 2 above at the same distance gives 200 + 2 / 4 * 200 = 300.
  const Case cases[] = {
      {"straight ahead", {5, 1, -10}, {400, 200, 5}},
      {"up", {4, 3, -10}, {400, 300, 4}},
      {"right", {4, 1, -14}, {600, 200, 4}},
      {"top left corner", {2, 3, -6}, {0, 400, 2}},
  };
  for (const Case& c : cases) {
    const Vec3 p = camera.WorldToScreenPoint(c.world, screen);
    for (int axis = 0; axis < 3; ++axis) {
      EXPECT_NEAR(p[axis], c.screenPoint[axis], 1e-3f) << c.what << " axis " << axis;
    }
  }
  EXPECT_LT(camera.WorldToScreenPoint({-3, 1, -10}, screen).z, 0.0f) << "behind";
}

TEST_F(CameraProjection, ScreenRaysPassBackThroughTheirPixels) {
  for (const Vec2 pixel : {Vec2(400, 200), Vec2(0, 0), Vec2(800, 400), Vec2(123, 321)}) {
    const Ray ray = camera.ScreenPointToRay(pixel, screen);
    EXPECT_NEAR(glm::length(ray.direction), 1.0f, 1e-5f);
    for (const float distance : {0.0f, 7.0f, 300.0f}) {
      // Any point along the ray must project to the same pixel, whatever its distance.
      const Vec3 back = camera.WorldToScreenPoint(ray.GetPoint(distance), screen);
      EXPECT_NEAR(back.x, pixel.x, 1e-2f) << distance;
      EXPECT_NEAR(back.y, pixel.y, 1e-2f) << distance;
    }
    // The ray starts on the near plane.
    EXPECT_NEAR(camera.WorldToScreenPoint(ray.origin, screen).z, camera.nearClipPlane, 1e-4f);
  }
  EXPECT_NEAR(glm::dot(camera.ScreenPointToRay({400, 200}, screen).direction, kRight), 1.0f, 1e-6f);
}

TEST_F(CameraProjection, NonsenseSettingsStillGiveFiniteResults) {
  struct Case {
    float fov, nearPlane, farPlane, aspect;
  };
  // In turn: no view angle, one far too wide, NaN throughout, a negative near plane with far at 0,
  // near beyond far with zero aspect, and an infinite far plane.
  const Case cases[] = {
      {0.0f, 0.3f, 1000.0f, 1.0f}, {500.0f, 0.3f, 1000.0f, 1.0f}, {kNaN, kNaN, kNaN, kNaN},
      {60.0f, -1.0f, 0.0f, -2.0f}, {60.0f, 5.0f, 1.0f, 0.0f},     {60.0f, 0.3f, kInfinity, 1.0f},
  };
  for (const Case& c : cases) {
    camera.fieldOfView = c.fov;
    camera.nearClipPlane = c.nearPlane;
    camera.farClipPlane = c.farPlane;
    const Mat4 projection = camera.projectionMatrix(c.aspect);
    for (int col = 0; col < 4; ++col) {
      for (int row = 0; row < 4; ++row) {
        ASSERT_TRUE(std::isfinite(projection[col][row])) << c.fov << " " << c.nearPlane;
      }
    }
    // A 0 x 0 screen has no aspect ratio, so a plain width / height would be 0 / 0.
    const Ray ray = camera.ScreenPointToRay({10, 10}, {0, 0});
    EXPECT_TRUE(std::isfinite(glm::length(ray.direction)));
    const Vec3 p = camera.WorldToScreenPoint({5, 1, -10}, {0, 0});
    EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z));
  }
}

}  // namespace
}  // namespace engine
