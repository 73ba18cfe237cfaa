/*
 * Checks how canvas rectangles, whose y runs up, become pixel rectangles, whose rows run down. The
 * parameterized test gives a screen size to the Input, lets a real Canvas work out its size and
 * scale from it, and compares the drawn pixels with that scale. The plain tests need no scene and
 * feed fixed numbers to CanvasViewport and PixelRect.
 */
#include "engine/render/painter/CanvasViewport.h"

#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/time/Clock.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

struct ViewportCase {
  int width;
  int height;
  float match;
};

class CanvasViewportTest : public ::testing::TestWithParam<ViewportCase> {};

// A box anchored to the canvas's bottom-right corner lands in the viewport's bottom-right
// corner (pixel rows run down), at the canvas's own scale, on any screen shape.
TEST_P(CanvasViewportTest, BottomRightAnchoredBoxLandsInTheBottomRightCorner) {
  const ViewportCase c = GetParam();
  Clock clock;
  Input input;
  // The viewport below uses the same numbers, so the canvas and the mapping must agree about one
  // screen.
  input.SetScreenSize(c.width, c.height);
  const Services services{&clock, nullptr, &input};
  Scene scene(services);
  Canvas& canvas = scene.CreateObject("Canvas").AddComponent<Canvas>();
  canvas.matchWidthOrHeight = c.match;
  GameObject& corner = scene.CreateObject("Corner", &canvas.transform());
  RectTransform& box = RectTransform::Require(corner);
  // With y up, (1, 0) is the bottom-right corner. The pivot is the same corner, so the box grows
  // left and up from it by its size delta.
  box.SetAnchors(Vec2(1.0f, 0.0f), Vec2(1.0f, 0.0f));
  box.SetPivot(Vec2(1.0f, 0.0f));
  box.SetSizeDelta(Vec2(300.0f, 150.0f));

  const Vec2 viewport(static_cast<float>(c.width), static_cast<float>(c.height));
  const CanvasViewport mapping(canvas.size(), viewport);
  const PixelRect pixels = mapping.ToPixels(box.worldRect());
  const float scale = canvas.scaleFactor();
  // Both axes must give the same factor, or boxes would be drawn stretched.
  EXPECT_NEAR(mapping.scale().x, scale, 1e-4f);
  EXPECT_NEAR(mapping.scale().y, scale, 1e-4f);
  EXPECT_NEAR(pixels.max.x, viewport.x, 1e-3f);
  EXPECT_NEAR(pixels.max.y, viewport.y, 1e-3f);
  EXPECT_NEAR(pixels.size().x, 300.0f * scale, 1e-3f);
  EXPECT_NEAR(pixels.size().y, 150.0f * scale, 1e-3f);
  // The screen point a pointer would use (y up) for the box's centre is the drawn centre.
  const Vec2 screenCentre = canvas.CanvasToScreen(box.worldRect().center());
  EXPECT_NEAR(screenCentre.x, 0.5f * (pixels.min.x + pixels.max.x), 1e-3f);
  // Pointer y counts from the bottom and pixel rows from the top, so one must be subtracted from
  // the height before they compare.
  EXPECT_NEAR(viewport.y - screenCentre.y, 0.5f * (pixels.min.y + pixels.max.y), 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Screens, CanvasViewportTest,
                         ::testing::Values(ViewportCase{1280, 720, 0.5f},
                                           ViewportCase{1920, 1080, 0.5f},
                                           ViewportCase{2400, 1080, 0.5f},
                                           ViewportCase{1024, 768, 0.0f},
                                           ViewportCase{800, 1280, 1.0f}));

TEST(CanvasViewportMappingTest, FlipsRowsAndStretchesAnEmptyCanvasSafely) {
  const CanvasViewport mapping(Vec2(1920.0f, 1080.0f), Vec2(960.0f, 540.0f));
  // The scale is 960 / 1920 = 0.5, and the canvas's bottom-left origin falls on the last pixel
  // row, 540.
  EXPECT_EQ(mapping.ToPixels(Vec2(0.0f)), Vec2(0.0f, 540.0f));
  // The second pair is a size: x runs 100 to 500 and y 200 to 300. Halved, y is 100 to 150, and
  // flipped it is 540 - 150 = 390 to 540 - 100 = 440, so the upper edge becomes the min.
  EXPECT_EQ(mapping.ToPixels(UiRect{Vec2(100.0f, 200.0f), Vec2(400.0f, 100.0f)}),
            (PixelRect{Vec2(50.0f, 390.0f), Vec2(250.0f, 440.0f)}));
  // A canvas of size zero leaves nothing to divide by, so the scale is expected to fall back to 1.
  const CanvasViewport degenerate(Vec2(0.0f), Vec2(960.0f, 540.0f));
  EXPECT_EQ(degenerate.scale(), Vec2(1.0f));
}

TEST(PixelRectTest, IntersectionOfDisjointBoxesIsEmpty) {
  const PixelRect a{Vec2(0.0f), Vec2(10.0f)};
  EXPECT_EQ(a.Intersect({Vec2(5.0f), Vec2(20.0f)}), (PixelRect{Vec2(5.0f), Vec2(10.0f)}));
  EXPECT_TRUE(a.Intersect({Vec2(20.0f), Vec2(30.0f)}).empty());
  // Zero width is enough to be empty, even with a height of 10.
  EXPECT_TRUE((PixelRect{Vec2(0.0f), Vec2(0.0f, 10.0f)}).empty());
}

}  // namespace
}  // namespace engine
