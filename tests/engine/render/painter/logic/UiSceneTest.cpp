/*
 * Builds small scenes in memory and checks which canvases are drawn and in what order, then how a
 * control's state becomes a look and the look a colour. The fixture owns one scene; its helpers
 * create canvases and read the draw order back as object names. LookOf takes the look that holds
 * around an object and returns the one for the object itself, while Tinted needs no scene.
 */
#include "engine/render/painter/CanvasDrawOrder.h"

#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/render/painter/ControlLook.h"
#include "engine/time/Clock.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"

namespace engine {
namespace {

class UiSceneTest : public ::testing::Test {
 protected:
  Canvas& MakeCanvas(const std::string& name, int order, Transform* parent = nullptr) {
    Canvas& canvas = scene.CreateObject(name, parent).AddComponent<Canvas>();
    canvas.sortingOrder = order;
    return canvas;
  }
  std::vector<std::string> DrawOrder() {
    std::vector<Canvas*> canvases;
    ScreenCanvasesInDrawOrder(scene, canvases);
    std::vector<std::string> names;
    for (const Canvas* c : canvases) names.push_back(c->gameObject().name());
    return names;
  }

  Clock clock;
  Input input;
  // Takes the addresses of the two members above and is itself passed to the scene below, so the
  // declaration order matters.
  Services services{&clock, nullptr, &input};
  Scene scene{services};
};

TEST_F(UiSceneTest, CanvasesDrawFromTheLowestSortingOrderUpAndSkipWhatIsNotShown) {
  Canvas& fade = MakeCanvas("Fade", 100);
  MakeCanvas("Hud", 0);
  MakeCanvas("Popups", 10);
  MakeCanvas("AlsoHud", 0);
  // Its order of 50 would place it between Popups (10) and Fade (100), but as a child of another
  // canvas it is left out.
  MakeCanvas("Nested", 50, &fade.transform());
  MakeCanvas("World", -5).worldSpace = true;
  MakeCanvas("Off", 3).gameObject().SetActive(false);
  MakeCanvas("Disabled", 4).SetEnabled(false);
  EXPECT_EQ(DrawOrder(), (std::vector<std::string>{"Hud", "AlsoHud", "Popups", "Fade"}));
}

TEST_F(UiSceneTest, ACanvasSwitchedOnAgainDrawsOverItsEqualsAsItIsHitFirst) {
  Canvas& first = MakeCanvas("First", 0);
  MakeCanvas("Second", 0);
  MakeCanvas("Top", 5);
  // Both canvases have order 0, so going off and on moves First behind Second; Top stays last
  // through its order of 5.
  first.gameObject().SetActive(false);
  first.gameObject().SetActive(true);
  EXPECT_EQ(DrawOrder(), (std::vector<std::string>{"Second", "First", "Top"}));
}

TEST_F(UiSceneTest, ControlLookFollowsTheNearestControlAndDisabledWins) {
  GameObject& panel = MakeCanvas("Canvas", 0).gameObject();
  Button& button = scene.CreateObject("Button", &panel.transform()).AddComponent<Button>();
  GameObject& caption = scene.CreateObject("Caption", &button.transform());
  EXPECT_EQ(LookOf(panel, ControlLook::Normal), ControlLook::Normal);
  EXPECT_EQ(LookOf(button.gameObject(), ControlLook::Normal), ControlLook::Normal);
  button.OnPointerDown(PointerEvent{});
  EXPECT_EQ(LookOf(button.gameObject(), ControlLook::Normal), ControlLook::Pressed);
  // The caption has no control of its own, so the look passed in comes back unchanged.
  EXPECT_EQ(LookOf(caption, ControlLook::Pressed), ControlLook::Pressed);
  button.interactable = false;
  EXPECT_EQ(LookOf(button.gameObject(), ControlLook::Pressed), ControlLook::Disabled);
  // A switched-off control component has no say.
  button.interactable = true;
  button.SetEnabled(false);
  EXPECT_EQ(LookOf(button.gameObject(), ControlLook::Normal), ControlLook::Normal);
  EXPECT_EQ(LookOf(button.gameObject(), ControlLook::Disabled), ControlLook::Disabled);
}

TEST(ControlTintTest, PressedDarkensAndDisabledGreys) {
  const Color blue{0.2f, 0.4f, 0.9f, 1.0f};
  EXPECT_EQ(Tinted(blue, ControlLook::Normal), blue);
  const Color pressed = Tinted(blue, ControlLook::Pressed);
  EXPECT_LT(pressed.b, blue.b);
  EXPECT_FLOAT_EQ(pressed.a, 1.0f);
  const Color disabled = Tinted(blue, ControlLook::Disabled);
  // Grey means equal channels; the input's 0.2, 0.4 and 0.9 differ.
  EXPECT_FLOAT_EQ(disabled.r, disabled.g);
  EXPECT_FLOAT_EQ(disabled.g, disabled.b);
  EXPECT_LT(disabled.a, 1.0f);
}

}  // namespace
}  // namespace engine
