/*
 * Checks the arithmetic that turns a screen size, anchors, pivots and scales into rectangles.
 * Rectangles are in canvas units with the origin at the bottom left and y growing upwards, while
 * screen centres are in pixels; the canvas scale factor converts between them. The expected values
 * are worked out by hand from a 1920 x 1080 reference screen, and are read right after the setters
 * without running a frame.
 */
#include <cmath>

#include "tests/engine/ui/UiFixture.h"

namespace engine::uitest {
namespace {

using Layout = UiTest;

void ExpectRect(const UiRect& actual, Vec2 min, Vec2 size) {
  EXPECT_NEAR(actual.min.x, min.x, 1e-3f);
  EXPECT_NEAR(actual.min.y, min.y, 1e-3f);
  EXPECT_NEAR(actual.size.x, size.x, 1e-3f);
  EXPECT_NEAR(actual.size.y, size.y, 1e-3f);
}

TEST_F(Layout, CanvasScalesTheReferenceScreenAndCoversTheRealOne) {
  struct Case {
    int width, height;
    float match;
    float scale;
    bool expand = false;
  };
  // The scale blends the width ratio and the height ratio. At 3840 x 1080 these are 2 and 1: match
  // 0 takes the width's 2, match 1 the height's 1, and 0.5 gives sqrt(2 * 1). Expanding takes the
  // smaller ratio, so 960 x 1080 gives 0.5 even with match 1, which would otherwise give 1.
  const Case cases[] = {
      {1920, 1080, 0.5f, 1.0f},
      {3840, 2160, 0.5f, 2.0f},
      {3840, 1080, 0.0f, 2.0f},
      {3840, 1080, 1.0f, 1.0f},
      {3840, 1080, 0.5f, std::sqrt(2.0f)},  // wider than the reference: the geometric mean
      {960, 1080, 0.5f, std::sqrt(0.5f)},
      {3840, 1080, 7.0f, 1.0f},  // match clamped to 1
      // Expanding: the whole reference screen in view, whatever the match says.
      {3840, 1080, 0.0f, 1.0f, true},
      {960, 1080, 1.0f, 0.5f, true},
      {3840, 2160, 0.5f, 2.0f, true},
  };
  Canvas& canvas = MakeCanvas("Hud");
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + " match " +
                 std::to_string(c.match) + (c.expand ? " expanding" : ""));
    input.SetScreenSize(c.width, c.height);
    canvas.matchWidthOrHeight = c.match;
    canvas.expand = c.expand;
    EXPECT_NEAR(canvas.scaleFactor(), c.scale, 1e-5f);
    const Vec2 screen(static_cast<float>(c.width), static_cast<float>(c.height));
    // Dividing by the scale makes the canvas fill the screen exactly: 3840 x 1080 at sqrt(2) is
    // about 2715 x 764 units.
    ExpectRect(canvas.rectTransform().worldRect(), Vec2(0.0f), screen / c.scale);
  }
}

TEST_F(Layout, AnchorsPivotAndPositionPlaceABoxInItsParent) {
  // A phone wider than the reference, matched on height: the canvas is 2340 x 1080 units,
  // drawn at half size.
  input.SetScreenSize(1170, 540);
  Canvas& canvas = MakeCanvas("Hud");
  canvas.matchWidthOrHeight = 1.0f;
  struct Case {
    const char* what;
    Vec2 anchorMin, anchorMax, pivot, position, sizeDelta;
    Vec2 min, size;
  };
  // The size is the anchors' span plus sizeDelta, and the pivot lands on the anchor point plus the
  // position. Top right: x is 2340 - 20 - 200 = 2120 and y is 1080 - 30 - 100 = 950. Stretched:
  // the width is 2340 - 40 = 2300, and the centred pivot splits the margin into 20 a side.
  const Case cases[] = {
      {"pinned to the top right",
       {1, 1},
       {1, 1},
       {1, 1},
       {-20, -30},
       {200, 100},
       {2120, 950},
       {200, 100}},
      {"centred",
       {0.5f, 0.5f},
       {0.5f, 0.5f},
       {0.5f, 0.5f},
       {0, 0},
       {300, 200},
       {1020, 440},
       {300, 200}},
      {"stretched with a margin",
       {0, 0},
       {1, 1},
       {0.5f, 0.5f},
       {0, 0},
       {-40, -60},
       {20, 30},
       {2300, 1020}},
      {"a strip along the bottom",
       {0, 0},
       {1, 0},
       {0.5f, 0},
       {0, 10},
       {0, 120},
       {0, 10},
       {2340, 120}},
      {"pivot at its top left",
       {0.5f, 0.5f},
       {0.5f, 0.5f},
       {0, 1},
       {100, -50},
       {200, 100},
       {1270, 390},
       {200, 100}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameObject& object = scene.CreateObject(c.what, &canvas.transform());
    RectTransform& box = RectTransform::Require(object);
    box.SetAnchors(c.anchorMin, c.anchorMax);
    box.SetPivot(c.pivot);
    box.SetAnchoredPosition(c.position);
    box.SetSizeDelta(c.sizeDelta);
    ExpectRect(box.worldRect(), c.min, c.size);
    // The local rectangle is measured from the pivot, so the centred box starts at (-150, -100)
    // wherever it stands.
    ExpectRect(box.rect(), -c.pivot * c.size, c.size);
    const Vec2 center = events().ScreenCenterOf(object);
    // The outer halving turns units into pixels at scale 0.5: the top right box has its centre at
    // (1110, 500).
    EXPECT_NEAR(center.x, (c.min.x + c.size.x / 2) / 2, 1e-3f);
    EXPECT_NEAR(center.y, (c.min.y + c.size.y / 2) / 2, 1e-3f);
  }
}

TEST_F(Layout, LocalScaleGrowsABoxAndEverythingInIt) {
  Canvas& canvas = MakeCanvas("Hud");  // 1920 x 1080 units
  GameObject& popup = scene.CreateObject("Popup", &canvas.transform());
  RectTransform& popupBox = RectTransform::Require(popup);
  popupBox.SetSizeDelta(Vec2(400.0f));
  popup.transform().SetLocalScale(Vec3(2.0f, 2.0f, 1.0f));
  GameObject& icon = Box("Icon", popup, Vec2(10.0f, 20.0f), Vec2(50.0f));

  // The popup doubles about its centre at (960, 540), so it starts at 960 - 400 = 560 and 540 -
  // 400 = 140. The icon's offset doubles along with its size: 560 + 2 * 10 = 580 and 140 + 2 * 20
  // = 180.
  ExpectRect(popupBox.worldRect(), Vec2(560.0f, 140.0f), Vec2(800.0f));
  ExpectRect(icon.GetComponent<RectTransform>()->worldRect(), Vec2(580.0f, 180.0f), Vec2(100.0f));
  EXPECT_EQ(icon.GetComponent<RectTransform>()->worldScale(), Vec2(2.0f));
}

TEST_F(Layout, SetSizeWithCurrentAnchorsKeepsTheAnchors) {
  Canvas& canvas = MakeCanvas("Hud");
  GameObject& bar = scene.CreateObject("Bar", &canvas.transform());
  RectTransform& box = RectTransform::Require(bar);
  box.SetAnchors(Vec2(0.25f, 0.5f), Vec2(0.75f, 0.5f));  // spans 960 units
  box.SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 1000.0f);
  // The anchors already span half of 1920, so sizeDelta holds just the remainder: 1000 - 960 = 40.
  EXPECT_FLOAT_EQ(box.sizeDelta().x, 40.0f);
  EXPECT_FLOAT_EQ(box.worldRect().size.x, 1000.0f);
  EXPECT_EQ(box.anchorMin(), Vec2(0.25f, 0.5f));
}

}  // namespace
}  // namespace engine::uitest
