// World-space canvases (labels over people and tills) are painted where the main camera sees
// them, as large as they are in the world, and not at all behind it or far away.

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/painter/CanvasViewport.h"
#include "engine/ui/RectTransform.h"
#include "tests/engine/render/painter/PainterFixture.h"

namespace engine::paintertest {
namespace {

constexpr Rgba8 kRed{255, 0, 0, 255};
constexpr float kUnits = 100.0f;  // the label's side, canvas units
constexpr float kMetres = 1.0f;   // and in the world
constexpr float kFieldOfView = 60.0f;

bool IsRed(Rgba8 p) {
  return Near(p, kRed);
}

class WorldCanvasTest : public PainterTest {
 protected:
  void SetUp() override {
    PainterTest::SetUp();
    GameObject& eye = scene.CreateObject("Camera");
    eye.SetTag(Camera::kMainCameraTag);
    eye.AddComponent<Camera>().fieldOfView = kFieldOfView;
  }

  // A red square label at `at`, facing nobody in particular.
  GameObject& Label(Vec3 at) {
    GameObject& board = scene.CreateObject("Board");
    board.transform().SetPosition(at);
    board.transform().SetLocalScale(Vec3(kMetres / kUnits));
    auto& canvas = board.AddComponent<Canvas>();
    canvas.worldSpace = true;
    canvas.rectTransform().SetSizeDelta(Vec2(kUnits));
    Panel("Square", board, Vec2(0.0f), Vec2(kUnits), Color::red);
    return board;
  }
};

TEST_F(WorldCanvasTest, ALabelIsPaintedAtItsPlaceAsLargeAsItIsThere) {
  struct Case {
    Vec3 at;
    bool shown;
  };
  const Case cases[] = {
      {{0.0f, 0.0f, 5.0f}, true},
      {{0.0f, 0.0f, 10.0f}, true},
      {{1.0f, 0.5f, 8.0f}, true},
      {{0.0f, 0.0f, -5.0f}, false},                    // behind the camera
      {{0.0f, 0.0f, kWorldLabelRange + 5.0f}, false},  // too far to read
  };
  const Vec2 viewport(static_cast<float>(kWidth), static_cast<float>(kHeight));
  Ref<GameObject> last;
  for (const Case& c : cases) {
    SCOPED_TRACE("at z " + std::to_string(c.at.z));
    if (GameObject* old = last.get()) scene.Destroy(*old);
    scene.FlushDestroyed();
    last = Ref<GameObject>(Label(c.at));
    Paint();
    const PixelBox box = BoundsOf(IsRed);
    ASSERT_EQ(!box.empty(), c.shown);
    if (!c.shown) continue;
    const float pixelsPerMetre =
        viewport.y / (2.0f * std::tan(glm::radians(kFieldOfView) / 2.0f) * c.at.z);
    const float side = kMetres * pixelsPerMetre;
    EXPECT_NEAR(static_cast<float>(box.maxX - box.minX + 1), side, 2.0f);
    EXPECT_NEAR(static_cast<float>(box.maxY - box.minY + 1), side, 2.0f);
    const Vec3 centre = scene.FindObjectOfType<Camera>()->WorldToScreenPoint(c.at, viewport);
    EXPECT_NEAR(static_cast<float>(box.minX + box.maxX + 1) / 2.0f, centre.x, 2.0f);
    EXPECT_NEAR(static_cast<float>(box.minY + box.maxY + 1) / 2.0f, centre.y, 2.0f);
  }
}

}  // namespace
}  // namespace engine::paintertest
