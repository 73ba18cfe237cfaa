/*
 * Draws panels through the UI painter and reads the pixels back to check filling, rounded corners,
 * fill methods, clipping, stacking, hiding and anchoring. A test builds boxes under a canvas,
 * calls Paint, then probes single points with At or uses Coverage to measure the share of a region
 * whose pixels meet a predicate. Positions are canvas units counted up from the bottom-left corner
 * of a 1920 x 1080 canvas, except where a test works in viewport pixels. The stacking and
 * anchoring tests also send raycasts, to check that hits agree with the picture.
 */
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "tests/engine/render/painter/PainterFixture.h"

namespace engine::paintertest {
namespace {

constexpr Rgba8 kRed{255, 0, 0, 255};
constexpr Rgba8 kBlue{0, 0, 255, 255};

bool IsRed(Rgba8 p) {
  return Near(p, kRed);
}

// Anchors at opposite corners with a zero size delta make the box exactly its parent's rectangle,
// which is why the cover below can be created with size zero.
void Stretch(GameObject& object) {
  RectTransform& box = RectTransform::Require(object);
  box.SetAnchors(Vec2(0.0f), Vec2(1.0f));
  box.SetSizeDelta(Vec2(0.0f));
}

TEST_F(PainterTest, FullScreenPanelFillsTheViewportCornerToCorner) {
  Canvas& canvas = MakeCanvas("Canvas");
  Stretch(Panel("Cover", canvas.gameObject(), Vec2(0.0f), Vec2(0.0f), Color::red).gameObject());
  Paint();
  EXPECT_FLOAT_EQ(Coverage(Vec2(0.0f), Canvas::kReferenceResolution, IsRed), 1.0f);
}

// Half-transparent red over black gives 128. Where two pieces overlapped, the second blend would
// give about 191, and a gap would stay at 0; both fall outside the tolerance of 2.
TEST_F(PainterTest, TranslucentRoundedPanelBlendsOnceEverywhere) {
  const Vec2 min(400.0f, 300.0f);
  const Vec2 size(600.0f, 400.0f);
  Panel("Glass", MakeCanvas("Canvas").gameObject(), min, size, Color{1.0f, 0.0f, 0.0f, 0.5f});
  Paint();
  const auto half = [](Rgba8 p) { return Near(p, {128, 0, 0, 255}, 2); };
  // Everything but the round corners, the seams between the panel's pieces included.
  const float corner = 20.0f;
  // Two overlapping bands form a cross that leaves out the 20-unit corner squares: the first spans
  // the width between y 320 and 680, the second the height between x 420 and 980. Each stops 2
  // units short of the panel's outer edges, where pixels may be partly covered.
  EXPECT_FLOAT_EQ(Coverage(min + Vec2(2.0f, corner), size - Vec2(4.0f, 2.0f * corner), half), 1.0f);
  EXPECT_FLOAT_EQ(Coverage(min + Vec2(corner, 2.0f), size - Vec2(2.0f * corner, 4.0f), half), 1.0f);
  // The corners are cut round.
  EXPECT_TRUE(IsBlack(At(min + Vec2(1.0f))));
  EXPECT_TRUE(half(At(min + Vec2(8.0f))));
}

TEST_F(PainterTest, NothingIsDrawnWithoutCanvases) {
  Panel("Loose", scene.CreateObject("NoCanvas"), Vec2(0.0f), Vec2(500.0f), Color::red);
  Paint();
  EXPECT_FLOAT_EQ(Coverage(Vec2(0.0f), Canvas::kReferenceResolution, IsBlack), 1.0f);
}

// One fill setting with two probe points. The origin counts differently by method: 0 and 1 are
// left and right for Horizontal, bottom and top for Vertical, while for Radial360 0 is the bottom,
// 1 the right and 2 the top.
struct FillCase {
  const char* name;
  Image::FillMethod method;
  int origin;
  bool clockwise;
  float amount;
  Vec2 filled;  // fractions of the box
  Vec2 empty;
};

class FillTest : public PainterTest, public ::testing::WithParamInterface<FillCase> {};

TEST_P(FillTest, ShowsTheFilledShareOfTheBoxFromItsOrigin) {
  const FillCase& c = GetParam();
  const Vec2 min(760.0f, 340.0f);
  const Vec2 size(400.0f);
  Image& image = Panel("Gauge", MakeCanvas("Canvas").gameObject(), min, size, Color::red);
  image.imageType = Image::ImageType::Filled;
  image.fillMethod = c.method;
  image.fillOrigin = c.origin;
  image.fillClockwise = c.clockwise;
  image.SetFillAmount(c.amount);
  Paint();
  EXPECT_TRUE(IsRed(At(min + c.filled * size)));
  EXPECT_TRUE(IsBlack(At(min + c.empty * size)));
  // Rounded corners and edge pixels cost a little.
  EXPECT_NEAR(Coverage(min, size, IsRed), c.amount, 0.02f);
  // The region grown by 10 units on each side has 176,400 square units against the box's 160,000,
  // so an exact fill covers about 0.907 of the amount here. The limit of 0.95 fails when paint
  // spills outside the box: at amount 0.5 it leaves room for less than 3,800 square units beyond
  // the exact 80,000.
  EXPECT_LT(Coverage(min - Vec2(10.0f), size + Vec2(20.0f), [](Rgba8 p) { return !IsBlack(p); }),
            c.amount * 0.95f);
}

// Radial probes follow from the angle about the box's centre. Clockwise from the bottom sweeps the
// left side first, so a quarter fills the lower left. An eighth clockwise from the right sweeps 45
// degrees downwards: (0.9, 0.3) is offset by (0.4, -0.2), about 27 degrees down and filled, while
// (0.6, 0.1) is about 76 degrees down and empty.
INSTANTIATE_TEST_SUITE_P(
    Methods, FillTest,
    ::testing::Values(
        FillCase{"HalfFromLeft",
                 Image::FillMethod::Horizontal,
                 0,
                 true,
                 0.5f,
                 {0.25f, 0.5f},
                 {0.75f, 0.5f}},
        FillCase{"HalfFromRight",
                 Image::FillMethod::Horizontal,
                 1,
                 true,
                 0.5f,
                 {0.75f, 0.5f},
                 {0.25f, 0.5f}},
        FillCase{"ThirdFromBottom",
                 Image::FillMethod::Vertical,
                 0,
                 true,
                 0.3f,
                 {0.5f, 0.1f},
                 {0.5f, 0.5f}},
        FillCase{
            "ThirdFromTop", Image::FillMethod::Vertical, 1, true, 0.3f, {0.5f, 0.9f}, {0.5f, 0.5f}},
        FillCase{"QuarterClockwiseFromBottom",
                 Image::FillMethod::Radial360,
                 0,
                 true,
                 0.25f,
                 {0.3f, 0.3f},
                 {0.7f, 0.3f}},
        FillCase{"QuarterAnticlockwiseFromBottom",
                 Image::FillMethod::Radial360,
                 0,
                 false,
                 0.25f,
                 {0.7f, 0.3f},
                 {0.3f, 0.3f}},
        FillCase{"ThreeQuartersClockwiseFromTop",
                 Image::FillMethod::Radial360,
                 2,
                 true,
                 0.75f,
                 {0.3f, 0.3f},
                 {0.3f, 0.7f}},
        FillCase{"EighthClockwiseFromRight",
                 Image::FillMethod::Radial360,
                 1,
                 true,
                 0.125f,
                 {0.9f, 0.3f},
                 {0.6f, 0.1f}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PainterTest, AnEmptyFillDrawsNothing) {
  Image& image =
      Panel("Gauge", MakeCanvas("Canvas").gameObject(), Vec2(100.0f), Vec2(400.0f), Color::red);
  image.imageType = Image::ImageType::Filled;
  image.fillMethod = Image::FillMethod::Radial360;
  image.SetFillAmount(0.0f);
  Paint();
  EXPECT_FLOAT_EQ(Coverage(Vec2(100.0f), Vec2(400.0f), IsBlack), 1.0f);
}

// A red child far larger than its parent, which clips it one way or the other.
enum class Clipper { Mask, ScrollViewport };

class ClipTest : public PainterTest, public ::testing::WithParamInterface<Clipper> {};

TEST_P(ClipTest, ChildShowsOnlyInsideTheClippingBox) {
  const Vec2 min(400.0f, 200.0f);
  const Vec2 size(600.0f, 400.0f);
  GameObject& window = Box("Window", MakeCanvas("Canvas").gameObject(), min, size);
  // The child is placed relative to the window, so it covers canvas (100, -100) to (1500, 1300).
  // The outside points below all lie within it and would be red without clipping.
  Image& content = Panel("Content", window, Vec2(-300.0f), Vec2(1400.0f), Color::red);
  if (GetParam() == Clipper::Mask) {
    window.AddComponent<RectMask>();
  } else {
    window.AddComponent<ScrollRect>().SetContent(&content.rectTransform());
  }
  Paint();
  EXPECT_FLOAT_EQ(Coverage(min + Vec2(4.0f), size - Vec2(8.0f), IsRed), 1.0f);
  for (const Vec2 outside :
       {min - Vec2(6.0f), min + size + Vec2(6.0f), Vec2(min.x - 6.0f, min.y + 100.0f),
        Vec2(min.x + 100.0f, min.y - 6.0f)}) {
    EXPECT_TRUE(IsBlack(At(outside))) << outside.x << "," << outside.y;
  }
}

INSTANTIATE_TEST_SUITE_P(Clippers, ClipTest,
                         ::testing::Values(Clipper::Mask, Clipper::ScrollViewport));

TEST_F(PainterTest, NestedMasksClipToTheirOverlap) {
  GameObject& outer = Box("Outer", MakeCanvas("Canvas").gameObject(), Vec2(200.0f), Vec2(400.0f));
  outer.AddComponent<RectMask>();
  GameObject& inner = Box("Inner", outer, Vec2(200.0f), Vec2(400.0f));
  inner.AddComponent<RectMask>();
  Panel("Content", inner, Vec2(-1000.0f), Vec2(3000.0f), Color::red);
  Paint();
  // The overlap is canvas (400, 400) to (600, 600).
  EXPECT_FLOAT_EQ(Coverage(Vec2(404.0f), Vec2(192.0f), IsRed), 1.0f);
  // This point is inside the outer mask but outside the inner; the next is the reverse. One of
  // them would be red if one mask replaced the other instead of being combined with it.
  EXPECT_TRUE(IsBlack(At(Vec2(300.0f, 500.0f))));
  EXPECT_TRUE(IsBlack(At(Vec2(700.0f, 500.0f))));
}

// Which of two overlapping red and blue boxes lies on top, as drawn and as hit.
enum class Stacking { LaterSibling, ChildOverParent, SortingOrderOverCreation };

class StackTest : public PainterTest, public ::testing::WithParamInterface<Stacking> {
 protected:
  // Builds the pair; returns the blue one, which should be on top where they overlap.
  GameObject& Build() {
    switch (GetParam()) {
      case Stacking::LaterSibling: {
        GameObject& canvas = MakeCanvas("Canvas").gameObject();
        Panel("Earlier", canvas, Vec2(100.0f), Vec2(600.0f), Color::red);
        return Panel("Later", canvas, Vec2(400.0f), Vec2(600.0f), Color::blue).gameObject();
      }
      case Stacking::ChildOverParent: {
        Image& parent = Panel("Parent", MakeCanvas("Canvas").gameObject(), Vec2(100.0f),
                              Vec2(900.0f), Color::red);
        return Panel("Child", parent.gameObject(), Vec2(300.0f), Vec2(400.0f), Color::blue)
            .gameObject();
      }
      // The blue canvas is created first but has the higher sorting order, so red would end up on
      // top if creation order decided.
      case Stacking::SortingOrderOverCreation: {
        GameObject& top = Panel("Popup", MakeCanvas("Popups", 5).gameObject(), Vec2(400.0f),
                                Vec2(600.0f), Color::blue)
                              .gameObject();
        Panel("Hud", MakeCanvas("Hud", 0).gameObject(), Vec2(100.0f), Vec2(600.0f), Color::red);
        return top;
      }
    }
    return scene.CreateObject("unreachable");
  }
};

TEST_P(StackTest, TheBoxOnTopIsTheOneDrawnAndHit) {
  GameObject& top = Build();
  Paint();
  // In each of the three layouts (550, 550) lies in both boxes. The child spans canvas 400 to 800,
  // since its position counts from the parent's corner at 100.
  const Vec2 overlap(550.0f);
  EXPECT_TRUE(Near(At(overlap), kBlue));
  EXPECT_EQ(events().Raycast(overlap * pixelsPerUnit()), &top);
}

INSTANTIATE_TEST_SUITE_P(Orders, StackTest,
                         ::testing::Values(Stacking::LaterSibling, Stacking::ChildOverParent,
                                           Stacking::SortingOrderOverCreation));

struct HiddenCase {
  const char* name;
  void (*hide)(GameObject& parent, Image& panel);
};

class HiddenTest : public PainterTest, public ::testing::WithParamInterface<HiddenCase> {};

TEST_P(HiddenTest, IsNotDrawn) {
  GameObject& parent = Box("Parent", MakeCanvas("Canvas").gameObject(), Vec2(0.0f), Vec2(1000.0f));
  Image& panel = Panel("Panel", parent, Vec2(100.0f), Vec2(400.0f), Color::red);
  Paint();
  // The panel must be seen first, otherwise the black check after hiding it would also pass for a
  // panel that never drew.
  ASSERT_TRUE(IsRed(At(Vec2(300.0f))));
  GetParam().hide(parent, panel);
  Paint();
  EXPECT_FLOAT_EQ(Coverage(Vec2(0.0f), Canvas::kReferenceResolution, IsBlack), 1.0f);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, HiddenTest,
    ::testing::Values(
        HiddenCase{"InactiveObject",
                   [](GameObject&, Image& p) { p.gameObject().SetActive(false); }},
        HiddenCase{"InactiveParent", [](GameObject& parent, Image&) { parent.SetActive(false); }},
        HiddenCase{"DisabledImage", [](GameObject&, Image& p) { p.SetEnabled(false); }},
        HiddenCase{"DisabledCanvas",
                   [](GameObject& parent, Image&) {
                     parent.transform().parent()->gameObject().GetComponent<Canvas>()->SetEnabled(
                         false);
                   }},
        HiddenCase{"ClearColour", [](GameObject&, Image& p) { p.color = Color::clear; }},
        HiddenCase{"WorldSpaceCanvas",
                   [](GameObject& parent, Image&) {
                     parent.transform().parent()->gameObject().GetComponent<Canvas>()->worldSpace =
                         true;
                   }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PainterTest, BottomRightAnchorLandsInTheViewportCornerAtAnotherSize) {
  UseViewport(1280, 720);
  GameObject& canvas = MakeCanvas("Canvas").gameObject();
  GameObject& corner = scene.CreateObject("Corner", &canvas.transform());
  RectTransform& box = RectTransform::Require(corner);
  // Both anchors and the pivot sit at the bottom right, so the box grows left and up from that
  // corner.
  box.SetAnchors(Vec2(1.0f, 0.0f), Vec2(1.0f, 0.0f));
  box.SetPivot(Vec2(1.0f, 0.0f));
  box.SetSizeDelta(Vec2(300.0f, 150.0f));
  corner.AddComponent<Image>().color = Color::red;
  Paint();
  // 300 x 150 canvas units are 200 x 100 pixels at 1280 x 720.
  const auto pixel = [&](int x, int y) { return pixels[static_cast<std::size_t>(y * width + x)]; };
  // The box covers pixels x 1080 to 1279 and y 0 to 99, with row 0 at the bottom. The black probes
  // lie 3 pixels to its left and a few pixels above it.
  EXPECT_TRUE(IsRed(pixel(1279, 0)));
  EXPECT_TRUE(IsRed(pixel(1090, 90)));
  EXPECT_TRUE(IsBlack(pixel(1077, 50)));
  EXPECT_TRUE(IsBlack(pixel(1200, 103)));
  EXPECT_EQ(events().Raycast(Vec2(1085.0f, 95.0f)), &corner);
  EXPECT_EQ(events().Raycast(Vec2(1075.0f, 50.0f)), nullptr);
}

}  // namespace
}  // namespace engine::paintertest
