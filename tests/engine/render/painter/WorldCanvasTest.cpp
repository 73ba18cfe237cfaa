/*
 * Draws a label on a world-space canvas with the 3D renderer and checks when it is repainted, when
 * a wall hides it and when it costs nothing. SetUp joins the two halves: the painter is given the
 * renderer's texture cache, and its world canvas pass is set as the renderer's scene pass. Tests
 * compare whole framebuffer pictures through Compare and read stats() for the latest frame. Those
 * figures change with the next Draw, so they must be read before it.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/opengl/GlRenderer.h"
#include "engine/render/opengl/Screenshot.h"
#include "engine/render/painter/UiPainter.h"
#include "engine/render/painter/WorldCanvasPass.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/support/GlTestContext.h"
#include "tests/support/TestWorld.h"

namespace engine {
namespace {

constexpr int kWidth = 320;
constexpr int kHeight = 180;
constexpr Color kSky{0.2f, 0.4f, 0.6f, 1.0f};

// The 3D renderer with the painter's world canvases in its pass, a camera at the origin looking
// along +Z and a label four metres ahead, a metre high for 100 canvas units.
class WorldCanvasTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(gl.ok()) << gl.error() << " (run under xvfb-run)";
    renderer = std::make_unique<GlRenderer>();
    painter = std::make_unique<UiPainter>(UiPainter::kDefaultFontFile, &renderer->textures());
    ASSERT_TRUE(painter->worldCanvases());
    renderer->SetScenePass(painter->worldCanvases());
    GameObject& eye = scene().CreateObject("Eye");
    eye.SetTag(Camera::kMainCameraTag);
    eye.AddComponent<Camera>().clearColor = kSky;
    scene().CreateObject("Sun").AddComponent<Light>();

    GameObject& canvasObject = scene().CreateObject("PriceCanvas");
    canvasObject.transform().SetPosition(Vec3(0.0f, 0.0f, 4.0f));
    canvasObject.transform().SetLocalScale(Vec3(0.01f));
    canvas = &canvasObject.AddComponent<Canvas>();
    canvas->worldSpace = true;
    GameObject& textObject = scene().CreateObject("PriceText", &canvasObject.transform());
    text = &textObject.AddComponent<Text>();
    // With the canvas scaled by 0.01, 300 x 100 units make a box 3 metres wide and 1 high, and the
    // 60-unit font 0.6 metres.
    RectTransform::Require(textObject).SetSizeDelta(Vec2(300.0f, 100.0f));
    text->fontSize = 60;
    text->alignment = TextAlignment::MiddleCenter;
    text->color = Color::white;
    text->SetText("<color=red>$</color>12.50");
  }
  void TearDown() override {
    // Members are destroyed after this runs, so the GL context in gl still exists while both
    // objects are released.
    renderer.reset();
    painter.reset();
  }

  Scene& scene() { return world.scene(); }

  void Wall(float z) {
    GameObject& wall = scene().CreateObject("Wall");
    wall.transform().SetPosition(Vec3(0.0f, 0.0f, z));
    wall.transform().SetLocalScale(Vec3(8.0f, 8.0f, 0.2f));
    wall.AddComponent<MeshRenderer>(
        PrimitiveMesh::Box, std::make_shared<Material>("Wall", Color{0.5f, 0.5f, 0.5f, 1.0f}));
  }

  std::vector<std::uint8_t> Draw() {
    renderer->Draw(scene(), kWidth, kHeight);
    return ReadFramebufferRgba(kWidth, kHeight);
  }

  // Pixels that differ between two pictures, and those of them that are clearly red.
  struct Difference {
    int changed = 0;
    int red = 0;
  };
  // Both pictures must have the same size, as b is read at a's indices. Alpha is ignored, and red
  // is counted in b, so the picture with the label belongs second.
  static Difference Compare(const std::vector<std::uint8_t>& a,
                            const std::vector<std::uint8_t>& b) {
    Difference d;
    for (std::size_t i = 0; i + 3 < a.size(); i += 4) {
      if (a[i] == b[i] && a[i + 1] == b[i + 1] && a[i + 2] == b[i + 2]) continue;
      ++d.changed;
      if (b[i] > 160 && b[i + 1] < 90 && b[i + 2] < 90) ++d.red;
    }
    return d;
  }
  // The picture with the label shown, against the same scene with it switched off.
  Difference LabelShows() {
    // Both draws use the same scene, so whatever else stands in it cancels out. The label is left
    // switched on, and stats() then describes the frame drawn with it.
    canvas->gameObject().SetActive(false);
    const auto without = Draw();
    canvas->gameObject().SetActive(true);
    return Compare(without, Draw());
  }
  const WorldCanvasPass::Stats& stats() { return painter->worldCanvases()->lastFrame(); }

  testsupport::GlTestContext gl{kWidth, kHeight};
  testsupport::TestWorld world;
  std::unique_ptr<GlRenderer> renderer;
  std::unique_ptr<UiPainter> painter;
  Canvas* canvas = nullptr;
  Text* text = nullptr;
};

// A label is painted into its picture once, and again only when what it shows changes.
TEST_F(WorldCanvasTest, ALabelIsPaintedAgainOnlyWhenItChanges) {
  const auto first = Draw();
  EXPECT_EQ(stats().repaints, 1);
  // Draw runs again inside Compare, so the count checked next is for that second frame, not a
  // running total.
  EXPECT_EQ(Compare(first, Draw()).changed, 0);
  EXPECT_EQ(stats().repaints, 0);
  text->SetText("99.00");
  const auto changed = Draw();
  EXPECT_EQ(stats().repaints, 1);
  EXPECT_GT(Compare(first, changed).changed, 100);
  text->color = Color{0.1f, 0.9f, 0.1f, 1.0f};
  EXPECT_GT(Compare(changed, Draw()).changed, 100);
  EXPECT_EQ(stats().repaints, 1);
}

// With more labels than a frame looks at, a change still shows within a few frames.
TEST_F(WorldCanvasTest, AChangeAmongManyLabelsShowsWithinAFewFrames) {
  constexpr int kOthers = 24;
  for (int i = 0; i < kOthers; ++i) {
    GameObject& other = scene().CreateObject("Other");
    // Integer division puts six labels in each row, at depths 6, 7, 8 and 9, and i % 6 spreads
    // them from x -2.5 to 2.5.
    other.transform().SetPosition(Vec3(static_cast<float>(i % 6) - 2.5f, -1.0f, 6.0f + i / 6));
    other.transform().SetLocalScale(Vec3(0.005f));
    other.AddComponent<Canvas>().worldSpace = true;
    GameObject& line = scene().CreateObject("OtherText", &other.transform());
    line.AddComponent<Text>().SetText(std::to_string(i));
  }
  Draw();
  ASSERT_EQ(stats().canvases, kOthers + 1);
  const auto before = Draw();
  text->SetText("0.99");
  // Rounded up, this is the number of frames needed for one look at all 25 canvases; with 10 looks
  // a frame, (25 + 9) / 10 would give 3.
  constexpr int kFrames =
      (kOthers + 1 + WorldCanvasPass::kLooksPerFrame - 1) / WorldCanvasPass::kLooksPerFrame;
  std::vector<std::uint8_t> after;
  for (int frame = 0; frame < kFrames; ++frame) after = Draw();
  EXPECT_GT(Compare(before, after).changed, 100);
}

struct OcclusionCase {
  const char* what;
  std::optional<float> wallAt;
  bool shows;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in failure
// messages in place of raw bytes.
void PrintTo(const OcclusionCase& c, std::ostream* os) {
  *os << c.what;
}

class WorldLabelOcclusionTest : public WorldCanvasTest,
                                public ::testing::WithParamInterface<OcclusionCase> {};

TEST_P(WorldLabelOcclusionTest, ShowsInItsColoursUnlessAWallStandsBetween) {
  const OcclusionCase c = GetParam();
  // The wall is in both pictures, so it does not count as a change itself. A hidden label still
  // counts as one canvas in the stats: it loses its pixels to the wall, but the pass does not drop
  // it.
  if (c.wallAt) Wall(*c.wallAt);
  const Difference d = LabelShows();
  EXPECT_EQ(stats().canvases, 1);
  if (c.shows) {
    EXPECT_GT(d.changed, 300);
    EXPECT_GT(d.red, 20);  // the colour tag
  } else {
    EXPECT_EQ(d.changed, 0);
  }
}

INSTANTIATE_TEST_SUITE_P(Walls, WorldLabelOcclusionTest,
                         ::testing::Values(OcclusionCase{"OpenView", std::nullopt, true},
                                           OcclusionCase{"WallBehindTheLabel", 6.0f, true},
                                           OcclusionCase{"WallBetweenCameraAndLabel", 2.0f, false}),
                         [](const auto& info) { return std::string(info.param.what); });

// The canvases field is the count expected after the change: 1 when the canvas is still in view
// but has nothing to draw, 0 when the canvas itself is left out.
struct NothingCase {
  const char* what;
  void (*change)(Canvas&, Text&);
  int canvases;
};

void PrintTo(const NothingCase& c, std::ostream* os) {
  *os << c.what;
}

class WorldLabelNothingTest : public WorldCanvasTest,
                              public ::testing::WithParamInterface<NothingCase> {};

TEST_P(WorldLabelNothingTest, DrawsNothingAndMakesNoDrawCalls) {
  // Vertices in this first frame prove that the zeros below come from the change.
  Draw();
  ASSERT_GT(stats().vertices, 0);
  GetParam().change(*canvas, *text);
  const Difference d = LabelShows();
  EXPECT_EQ(d.changed, 0);
  EXPECT_EQ(stats().canvases, GetParam().canvases);
  EXPECT_EQ(stats().vertices, 0);
  EXPECT_EQ(stats().drawCalls, 0);
}

// The second case switches off the text object, not the canvas, because LabelShows would switch
// the canvas back on.
INSTANTIATE_TEST_SUITE_P(
    Labels, WorldLabelNothingTest,
    ::testing::Values(
        NothingCase{"EmptyText", [](Canvas&, Text& t) { t.SetText(""); }, 1},
        NothingCase{"TextSwitchedOff", [](Canvas&, Text& t) { t.gameObject().SetActive(false); },
                    1},
        NothingCase{"BehindTheCamera",
                    [](Canvas& c, Text&) { c.transform().SetPosition(Vec3(0.0f, 0.0f, -4.0f)); },
                    0},
        NothingCase{"BeyondTheFarClip",
                    [](Canvas& c, Text&) { c.transform().SetPosition(Vec3(0.0f, 0.0f, 2000.0f)); },
                    0}),
    [](const auto& info) { return std::string(info.param.what); });

}  // namespace
}  // namespace engine
