/*
 * Runs the real GameLevel scene, paints its UI offscreen and looks for the money label's colour
 * inside the label's own rectangle. The application steps past the opening fade first, then the
 * painter draws the scene into the target, and the label's canvas rectangle is converted to pixels
 * to know where to search.
 */
#include <gtest/gtest.h>

#include "content/GameLevel/GameLevelScene.h"
#include "engine/app/Application.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/render/painter/CanvasViewport.h"
#include "engine/render/painter/UiPainter.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "tests/engine/render/painter/PainterFixture.h"

namespace engine::paintertest {
namespace {

SceneRegistry GameLevelOnly() {
  SceneRegistry registry;
  registry.Add(0, "GameLevel", content::BuildGameLevel);
  return registry;
}

TEST(GameLevelHudTest, PaintsTheMoneyInItsColourWhereTheLabelIs) {
  constexpr int kWidth = 1280;
  constexpr int kHeight = 720;
  // Declared first and so destroyed last: the painter and the target below hold GL objects that
  // need a live context.
  testsupport::GlTestContext gl(kWidth, kHeight);
  ASSERT_TRUE(gl.ok()) << gl.error();
  Application app(GameLevelOnly(), ApplicationOptions{});
  app.input().SetScreenSize(kWidth, kHeight);
  app.LoadScene(0);
  // Past the start fade.
  app.Step(90);
  // Emptied so that the check after drawing sees only messages from the painting.
  Log::Clear();
  UiPainter painter;
  // Creating the target also binds it, so the draw that follows lands in it.
  OffscreenTarget target(kWidth, kHeight);
  painter.Draw(*app.scene(), kWidth, kHeight);
  const std::vector<Rgba8> pixels = target.Read();
  EXPECT_FALSE(Log::Contains("ui painter"));

  GameObject* money = app.scene()->Find("TotalParaText");
  ASSERT_NE(money, nullptr);
  const Canvas* canvas = Canvas::RootOf(*money);
  ASSERT_NE(canvas, nullptr);
  const CanvasViewport viewport(canvas->size(), Vec2(kWidth, kHeight));
  const PixelRect box = viewport.ToPixels(money->GetComponent<RectTransform>()->worldRect());
  int moneyPixels = 0;
  for (int y = static_cast<int>(box.min.y); y < static_cast<int>(box.max.y); ++y) {
    for (int x = static_cast<int>(box.min.x); x < static_cast<int>(box.max.x); ++x) {
      // Pixels count rows from the bottom; the box counts them from the top.
      const Rgba8 p = pixels[static_cast<std::size_t>((kHeight - 1 - y) * kWidth + x)];
      if (Near(p, Color::FromBytes(250, 204, 51).ToRgba8(), 20)) ++moneyPixels;
    }
  }
  // Letters fill only part of the label's box, so a modest count is enough to show that the text
  // was painted.
  EXPECT_GT(moneyPixels, 20);
}

}  // namespace
}  // namespace engine::paintertest
