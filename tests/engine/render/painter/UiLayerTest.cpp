/*
 * Checks that the painter keeps the drawn UI in a layer, repaints it when something changes and
 * blends it over each new frame. SetUp puts a half-transparent red panel on a canvas; a test then
 * paints, alters the scene or the background colour, and compares painter->layerPaints() or a few
 * pixels. That count adds up over frames, so the first paint is included in it.
 */
#include <functional>
#include <memory>
#include <string>

#include "engine/render/Texture.h"
#include "engine/ui/RectTransform.h"
#include "tests/engine/render/painter/PainterFixture.h"

namespace engine::paintertest {
namespace {

const Vec2 kPanelMin(400.0f, 300.0f);
const Vec2 kPanelSize(600.0f, 400.0f);
const Vec2 kInside = kPanelMin + kPanelSize * 0.5f;

class UiLayerTest : public PainterTest {
 public:
  void SetUp() override {
    PainterTest::SetUp();
    panel = &Panel("Glass", MakeCanvas("Canvas").gameObject(), kPanelMin, kPanelSize,
                   Color{1.0f, 0.0f, 0.0f, 0.5f});
  }
  // For the change table's functions.
  void Resize(int w, int h) { UseViewport(w, h); }

  Image* panel = nullptr;
};

TEST_F(UiLayerTest, AnUnchangedUiIsRasterizedOnceAndLaidOverEachFrame) {
  Paint();
  Paint(Color::white);
  // Two frames but one layer paint: the background colour is not part of the layer.
  EXPECT_EQ(painter->layerPaints(), 1);
  // The layer still blends with what lies under it in this frame.
  EXPECT_TRUE(Near(At(kInside), {255, 128, 128, 255}, 3));
  EXPECT_TRUE(Near(At(Vec2(100.0f)), {255, 255, 255, 255}, 0));
}

struct LayerChange {
  const char* name;
  std::function<void(UiLayerTest&)> change;
  Rgba8 inside;  // over black, after the change
};

class UiLayerChangeTest : public UiLayerTest, public ::testing::WithParamInterface<LayerChange> {};

TEST_P(UiLayerChangeTest, PaintsTheLayerAgain) {
  Paint();
  GetParam().change(*this);
  Paint();
  EXPECT_EQ(painter->layerPaints(), 2);
  EXPECT_TRUE(Near(At(kInside), GetParam().inside, 3));
}

INSTANTIATE_TEST_SUITE_P(
    Changes, UiLayerChangeTest,
    ::testing::Values(
        LayerChange{
            "Colour", [](UiLayerTest& t) { t.panel->color = Color::blue; }, {0, 0, 255, 255}},
        LayerChange{"Moved",
                    [](UiLayerTest& t) {
                      RectTransform& box = RectTransform::Require(t.panel->gameObject());
                      // The panel's left edge goes from x 400 to 1100, so the probe at (700, 500)
                      // must be black again; a stale layer would still show red there.
                      box.SetAnchoredPosition(box.anchoredPosition() + Vec2(700.0f, 0.0f));
                    },
                    {0, 0, 0, 255}},
        LayerChange{"ViewportSize", [](UiLayerTest& t) { t.Resize(640, 360); }, {128, 0, 0, 255}},
        // A new texture may reuse the GL name of a freed one, so uploads repaint too.
        LayerChange{"NewSprite",
                    [](UiLayerTest& t) {
                      // The panel's red would tint the green texture black, so it is set to white
                      // first.
                      t.panel->color = Color::white;
                      t.panel->sprite = std::make_shared<const Texture>(
                          "green", 1, 1, std::vector<Rgba8>{{0, 255, 0, 255}});
                    },
                    {0, 255, 0, 255}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(UiLayerTest, WhatDidNotChangeStaysWhenAnotherPartIsPaintedAgain) {
  Image& corner = Panel("Corner", MakeCanvas("Other").gameObject(), Vec2(1600.0f, 900.0f),
                        Vec2(200.0f, 100.0f), Color::green);
  Paint();
  panel->color = Color::blue;
  Paint();
  corner.color = Color::white;
  Paint();
  // One paint at the start and one for each colour change.
  EXPECT_EQ(painter->layerPaints(), 3);
  EXPECT_TRUE(Near(At(kInside), {0, 0, 255, 255}, 3));
  EXPECT_TRUE(Near(At(Vec2(1700.0f, 950.0f)), {255, 255, 255, 255}, 3));
  // This point lies outside both panels and must stay clear after the layer has been repainted.
  EXPECT_TRUE(IsBlack(At(Vec2(1200.0f, 900.0f))));
}

TEST_F(UiLayerTest, NothingDrawnLeavesTheFrameAsItWas) {
  panel->gameObject().SetActive(false);
  Paint(Color::blue);
  EXPECT_FLOAT_EQ(Coverage(Vec2(0.0f), Canvas::kReferenceResolution,
                           [](Rgba8 p) {
                             // Zero tolerance: with nothing to draw, the background must not be
                             // altered at all.
                             return Near(p, {0, 0, 255, 255}, 0);
                           }),
                  1.0f);
}

}  // namespace
}  // namespace engine::paintertest
