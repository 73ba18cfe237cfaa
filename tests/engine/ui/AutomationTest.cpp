/*
 * Tests the event system's automation calls, which press, drag, release and click by naming an
 * object and go through the same hit test as a player's pointer. An action returns a result that
 * converts to bool and carries the reason for a refusal, which the tests compare as text. A press
 * holds the automation pointer on its object until the release, and only that object can be
 * dragged meanwhile. Points are in screen pixels, half the canvas units used to place the
 * controls.
 */
#include <gmock/gmock.h>

#include <functional>

#include "engine/ui/Button.h"
#include "engine/ui/RectMask.h"
#include "tests/engine/ui/UiFixture.h"

namespace engine::uitest {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

using Automation = UiTest;

TEST_F(Automation, ClicksNeedNoFrameInBetween) {
  Canvas& canvas = MakeCanvas("Hud");
  Button& button = Make<Button>("Buy", canvas.gameObject(), {100, 100}, {300, 100});
  int clicks = 0;
  button.onClick.AddListener([&] { ++clicks; });
  // Three clicks in a row succeed without a frame between them, so a click must finish its press
  // and release within the call.
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(events().Click(button.gameObject()));
  Frame();
  EXPECT_TRUE(events().Click(button.gameObject()));
  EXPECT_EQ(clicks, 4);
}

TEST_F(Automation, AClickIsRefusedWhereAPlayerCouldNotClick) {
  struct Case {
    const char* what;
    std::function<void(Button&)> setup;
    const char* why;
  };
  // Buy spans 300 by 100 units from (50, 70), so its centre is (200, 120) in canvas units and
  // (100, 60) on the screen, the point named in the message below.
  const Case cases[] = {
      {"inactive", [](Button& b) { b.gameObject().SetActive(false); },
       "'Buy' is not active in the hierarchy"},
      {"inside an inactive panel",
       [](Button& b) { b.transform().parent()->gameObject().SetActive(false); },
       "'Buy' is not active in the hierarchy"},
      {"not interactable", [](Button& b) { b.interactable = false; }, "'Buy' is not interactable"},
      {"button disabled", [](Button& b) { b.SetEnabled(false); }, "'Buy' is not interactable"},
      {"covered",
       [this](Button& b) {
         // Created after Buy under the same parent, the cover is a later sibling and therefore
         // lies on top.
         Panel("Cover", b.transform().parent()->gameObject(), {0, 0}, {800, 800});
       },
       "'Buy' is covered by 'Cover'"},
      {"no raycast target",
       [](Button& b) { b.gameObject().GetComponent<Image>()->raycastTarget = false; },
       "nothing catches pointers at (100, 60)"},
      {"off the screen",
       [](Button& b) {
         // The centre becomes (5150, 150) in canvas units, which halves to (2575, 75).
         b.gameObject().GetComponent<RectTransform>()->SetAnchoredPosition({5000, 100});
       },
       "(2575, 75) is off the screen"},
      {"scrolled out of its mask",
       [](Button& b) {
         // The panel is 600 wide, so a button moved to 700 lies wholly outside the mask, though
         // still on the screen.
         b.transform().parent()->gameObject().AddComponent<RectMask>();
         b.gameObject().GetComponent<RectTransform>()->SetAnchoredPosition({700, 100});
       },
       "nothing catches pointers"},
      {"canvas disabled", [](Button& b) { Canvas::RootOf(b.gameObject())->SetEnabled(false); },
       "'Buy' is not on an active screen canvas"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Canvas& canvas = MakeCanvas("Hud");
    GameObject& panel = Box("Panel", canvas.gameObject(), {0, 0}, {600, 600});
    Button& button = Make<Button>("Buy", panel, {50, 70}, {300, 100});
    int clicks = 0;
    button.onClick.AddListener([&] { ++clicks; });
    c.setup(button);
    const UiActionResult result = events().Click(button.gameObject());
    EXPECT_FALSE(result.ok);
    EXPECT_THAT(result.why, HasSubstr(c.why));
    EXPECT_EQ(clicks, 0);
    // Destroy only marks the canvas. The flush removes it before the next case builds its own Hud
    // and Buy at the same place.
    scene.Destroy(canvas.gameObject());
    scene.FlushDestroyed();
  }
}

TEST_F(Automation, AClickNeedsAControl) {
  Canvas& canvas = MakeCanvas("Hud");
  GameObject& label = Panel("Title", canvas.gameObject(), {100, 100}, {300, 100});
  const UiActionResult result = events().Click(label);
  EXPECT_FALSE(result);
  EXPECT_EQ(result.why, "'Title' has no button, toggle or input field");
}

TEST_F(Automation, AClickOnALabelInsideAButtonReachesTheButton) {
  Canvas& canvas = MakeCanvas("Hud");
  Button& button = Make<Button>("Buy", canvas.gameObject(), {100, 100}, {300, 100});
  // The caption fills the whole button and is what the pointer hits. Having no handler of its own,
  // it lets the click pass up to the button.
  Panel("Caption", button.gameObject(), {0, 0}, {300, 100});
  int clicks = 0;
  button.onClick.AddListener([&] { ++clicks; });
  EXPECT_TRUE(events().Click(button.gameObject()));
  // A control inside a control takes the press itself.
  Make<Button>("Inner", button.gameObject(), {0, 0}, {300, 100});
  const UiActionResult covered = events().Click(button.gameObject());
  EXPECT_EQ(covered.why, "'Buy' is covered by 'Inner'");
  EXPECT_EQ(clicks, 1);
}

TEST_F(Automation, PressDragAndReleaseHoldThePointerAcrossFrames) {
  Canvas& canvas = MakeCanvas("Hud");
  PointerLog& stick = Make<PointerLog>("Stick", canvas.gameObject(), {100, 100}, {400, 400});
  Button& other = Make<Button>("Other", canvas.gameObject(), {1000, 100}, {200, 100});

  // The stick spans 400 units from (100, 100), so its centre (300, 300) is pressed at (150, 150)
  // on the screen.
  ASSERT_TRUE(events().PressAt(stick.gameObject()));
  EXPECT_TRUE(events().IsPointerOverUi(UiEventSystem::kAutomationPointerId));
  Frame();
  EXPECT_EQ(events().DragTo(other.gameObject(), {300, 200}).why, "'Other' is not pressed");
  EXPECT_THAT(events().Click(other.gameObject()).why,
              HasSubstr("still pressed on 'Stick'; release it first"));
  EXPECT_TRUE(events().DragTo(stick.gameObject(), {200, 150}));
  Frame();
  EXPECT_TRUE(events().DragTo(stick.gameObject(), {600, 150})) << "drags may leave the control";
  EXPECT_EQ(events().DragTo(stick.gameObject(), {2000, 150}).why, "(2000, 150) is off the screen");
  EXPECT_TRUE(events().Release(stick.gameObject()));
  // The first release let go of the pointer, so there is nothing left to release.
  EXPECT_FALSE(events().Release(stick.gameObject()));
  // Refused drags leave no trace: the release happens at (600, 150), the last accepted point, and
  // not at (2000, 150). The up event comes before the end of the drag.
  EXPECT_THAT(stick.events, ElementsAre("down 150,150", "begin 150,150", "drag 200,150",
                                        "drag 600,150", "up 600,150", "end 600,150"));
}

TEST_F(Automation, APressMustLandOnTheObject) {
  Canvas& canvas = MakeCanvas("Hud");
  PointerLog& stick = Make<PointerLog>("Stick", canvas.gameObject(), {100, 100}, {400, 400});
  Panel("Badge", canvas.gameObject(), {400, 400}, {200, 200});
  Panel("Decor", canvas.gameObject(), {1000, 100}, {200, 200});

  // (225, 225) on the screen is (450, 450) in canvas units, where the badge from 400 to 600
  // overlaps the stick from 100 to 500.
  EXPECT_EQ(events().PressAt(stick.gameObject(), Vec2(225, 225)).why,
            "'Stick' is covered by 'Badge'");
  EXPECT_EQ(events().PressAt(stick.gameObject(), Vec2(800, 500)).why,
            "nothing catches pointers at (800, 500)");
  // Decor does catch the pointer, but neither it nor anything above it handles the press.
  EXPECT_THAT(events().PressAt(*scene.Find("Decor")).why,
              HasSubstr("nothing in 'Decor' takes pointer events"));
  EXPECT_TRUE(events().PressAt(stick.gameObject(), Vec2(60, 60)));
  EXPECT_TRUE(events().Release(stick.gameObject()));
  // The refused presses sent the stick nothing. A drag begins and ends even when the pointer does
  // not move between press and release.
  EXPECT_THAT(stick.events, ElementsAre("down 60,60", "begin 60,60", "up 60,60", "end 60,60"));
}

}  // namespace
}  // namespace engine::uitest
