#include "engine/render/painter/WorldCanvasPlacement.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/time/Clock.h"
#include "engine/ui/Canvas.h"

namespace engine {
namespace {

constexpr Vec2 kTarget{1280.0f, 720.0f};
// A 100-unit-high label a quarter of a metre high.
constexpr float kLabelScale = 0.0025f;

// A camera at the origin looking along +Z, 60 degrees high, clipping at 0.3 and 100 m.
class WorldCanvasPlacementTest : public ::testing::Test {
 protected:
  WorldCanvasPlacementTest() {
    camera = &scene.CreateObject("Eye").AddComponent<Camera>();
    camera->farClipPlane = 100.0f;
  }

  SceneView View() const {
    SceneView view;
    const Mat4 projection = camera->projectionMatrix(kTarget.x / kTarget.y);
    view.viewProjection = projection * camera->viewMatrix();
    view.pixelsPerMetreAtUnitDistance = projection[1][1] * kTarget.y * 0.5f;
    view.targetSize = kTarget;
    return view;
  }

  Canvas& Label(const std::string& name, Vec3 position, Transform* parent = nullptr) {
    GameObject& object = scene.CreateObject(name, parent);
    object.transform().SetPosition(position);
    object.transform().SetLocalScale(Vec3(kLabelScale));
    Canvas& canvas = object.AddComponent<Canvas>();
    canvas.worldSpace = true;
    return canvas;
  }

  std::vector<std::string> DrawOrder() {
    std::vector<PlacedCanvas> placed;
    WorldCanvasesInDrawOrder(scene, View(), placed);
    std::vector<std::string> names;
    for (const PlacedCanvas& p : placed) names.push_back(p.canvas->gameObject().name());
    return names;
  }

  Clock clock;
  Input input;
  Services services{&clock, nullptr, &input};
  Scene scene{services};
  Camera* camera = nullptr;
};

TEST_F(WorldCanvasPlacementTest, PlacementAgreesWithTheCamerasProjection) {
  const Vec3 points[] = {
      {0.0f, 0.0f, 10.0f}, {2.0f, 1.0f, 5.0f}, {-3.0f, -0.5f, 40.0f}, {0.0f, 1.7f, 1.0f}};
  for (const Vec3 point : points) {
    SCOPED_TRACE(point.z);
    const auto placed = PlaceWorldCanvas(point, kLabelScale, View());
    ASSERT_TRUE(placed);
    // The camera's screen point runs up from the bottom; target pixels run down from the top.
    const Vec3 screen = camera->WorldToScreenPoint(point, kTarget);
    EXPECT_NEAR(placed->origin.x, screen.x, 1e-2f);
    EXPECT_NEAR(placed->origin.y, kTarget.y - screen.y, 1e-2f);
    EXPECT_NEAR(placed->distance, point.z, 1e-4f);
    // A label a metre high covers what a metre-high span at that distance does on screen.
    const float metreHigh =
        camera->WorldToScreenPoint(point + Vec3(0.0f, 1.0f, 0.0f), kTarget).y - screen.y;
    EXPECT_NEAR(placed->pixelsPerUnit / kLabelScale, metreHigh, 1e-2f);
    EXPECT_GT(placed->depth, -1.0f);
    EXPECT_LT(placed->depth, 1.0f);
  }
}

TEST_F(WorldCanvasPlacementTest, AQuarterMetreLabelTwoMetresAwayIsReadable) {
  const auto placed = PlaceWorldCanvas(Vec3(0.0f, 0.0f, 2.0f), kLabelScale, View());
  ASSERT_TRUE(placed);
  // 720 rows over 60 degrees: about 78 pixels for 100 units, so a 32-unit font is ~25 px.
  EXPECT_NEAR(placed->pixelsPerUnit * 100.0f, 77.9f, 0.5f);
}

TEST_F(WorldCanvasPlacementTest, NothingOutsideTheDepthRangeOrWithoutScaleIsPlaced) {
  struct Case {
    const char* what;
    Vec3 position;
    float scale;
  };
  const Case cases[] = {
      {"behind the camera", {0.0f, 0.0f, -5.0f}, kLabelScale},
      {"nearer than the near plane", {0.0f, 0.0f, 0.1f}, kLabelScale},
      {"beyond the far clip", {0.0f, 0.0f, 150.0f}, kLabelScale},
      {"zero scale", {0.0f, 0.0f, 10.0f}, 0.0f},
      {"not a number", {0.0f, 0.0f, 10.0f}, std::nanf("")},
  };
  for (const Case& c : cases) {
    EXPECT_FALSE(PlaceWorldCanvas(c.position, c.scale, View())) << c.what;
  }
  // A mirrored canvas still reads the right way round at its size.
  const auto mirrored = PlaceWorldCanvas(Vec3(0.0f, 0.0f, 10.0f), -kLabelScale, View());
  ASSERT_TRUE(mirrored);
  EXPECT_GT(mirrored->pixelsPerUnit, 0.0f);
}

TEST_F(WorldCanvasPlacementTest, LiveRootWorldCanvasesInViewDrawFarthestFirst) {
  Label("Near", {0.0f, 0.0f, 3.0f});
  Canvas& far = Label("Far", {1.0f, 0.0f, 30.0f});
  Label("Middle", {-1.0f, 0.0f, 12.0f});
  Label("Nested", {0.0f, 0.0f, 20.0f}, &far.transform());
  Label("Behind", {0.0f, 0.0f, -4.0f});
  Label("PastFar", {0.0f, 0.0f, 120.0f});
  Label("Off", {0.0f, 0.0f, 6.0f}).gameObject().SetActive(false);
  Label("Disabled", {0.0f, 0.0f, 7.0f}).SetEnabled(false);
  Label("Screen", {0.0f, 0.0f, 8.0f}).worldSpace = false;
  EXPECT_EQ(DrawOrder(), (std::vector<std::string>{"Far", "Middle", "Near"}));
  // Turning the camera round brings the one behind into view, and sends the rest out.
  camera->transform().SetRotation(glm::angleAxis(glm::pi<float>(), Vec3(0.0f, 1.0f, 0.0f)));
  EXPECT_EQ(DrawOrder(), (std::vector<std::string>{"Behind"}));
}

}  // namespace
}  // namespace engine
