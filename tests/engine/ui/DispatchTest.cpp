/*
 * Tests how pointer input finds its object: which target a raycast picks, when a press and release
 * make a click, where the wheel goes and how long a touch belongs to the UI. Layouts are built in
 * canvas units, and Screen turns points into pixels for the raycasts and touches. A raycast yields
 * the topmost visible target, and the event then goes to that object or to a parent that handles
 * it. Listeners may hide or destroy controls while an event is running.
 */
#include <gmock/gmock.h>

#include "engine/ui/Button.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Slider.h"
#include "tests/engine/ui/UiFixture.h"

namespace engine::uitest {
namespace {

using ::testing::ElementsAre;

using Dispatch = UiTest;

// Canvas units to screen pixels (the fixture's screen is half the reference).
Vec2 Screen(float x, float y) {
  return Vec2(x, y) * 0.5f;
}

std::string NameAt(UiEventSystem& events, Vec2 screen) {
  const GameObject* hit = events.Raycast(screen);
  return hit ? hit->name() : "nothing";
}

// Adds up the wheel's turns it gets, as a strip of pictures would step through them.
class WheelLog : public Component, public ScrollHandler {
  DK_COMPONENT(WheelLog, Component)
 public:
  void OnScroll(float notches) override { turned += notches; }
  float turned = 0.0f;
};
// Nothing is registered by name, since the tests read the field directly.
DK_REFLECT(WheelLog) {}

TEST_F(Dispatch, RaycastFindsTheTopmostTarget) {
  // Created first but sorted above everything else.
  Canvas& high = MakeCanvas("High", 5);
  Panel("Popup", high.gameObject(), {1500, 700}, {200, 200});

  Canvas& low = MakeCanvas("Low");
  GameObject& root = low.gameObject();
  // As the first sibling with the full reference size, it lies under the rest of this canvas and
  // is what a point hits when nothing else there qualifies.
  Panel("Background", root, {0, 0}, {1920, 1080});
  GameObject& a = Panel("A", root, {100, 100}, {400, 400});
  Panel("AChild", a, {50, 50}, {100, 100});
  Panel("B", root, {300, 100}, {400, 400});
  Panel("Under", root, {1000, 100}, {200, 200});
  // Lies exactly over Under and would win as the later sibling, so a hit on Under shows that it
  // was passed over. Hidden does the same for an inactive object over Visible.
  Panel("Ghost", root, {1000, 100}, {200, 200}).GetComponent<Image>()->raycastTarget = false;
  Panel("Visible", root, {1300, 100}, {200, 200});
  Panel("Hidden", root, {1300, 100}, {200, 200}).SetActive(false);
  GameObject& mask = Box("Mask", root, {100, 700}, {200, 200});
  mask.AddComponent<RectMask>();
  // Twice as wide as its mask: the box reaches from 100 to 500, but only the part up to 300 can be
  // hit. That is why x = 450 falls through to the background.
  Panel("Overflow", mask, {0, 0}, {400, 200});

  Canvas& world = MakeCanvas("Labels", 10);
  // Has the highest order and a label covering the whole screen, so it would take every point
  // below if world-space canvases took part.
  world.worldSpace = true;
  Panel("Label", world.gameObject(), {-5000, -5000}, {10000, 10000});

  struct Case {
    Vec2 point;  // canvas units
    const char* hit;
  };
  const Case cases[] = {
      {{400, 300}, "B"},             // a later sibling is above an earlier one
      {{150, 300}, "A"},             //
      {{200, 200}, "AChild"},        // a child is above its parent
      {{1100, 200}, "Under"},        // not a raycast target
      {{1400, 200}, "Visible"},      // inactive
      {{150, 800}, "Overflow"},      // inside its mask
      {{450, 800}, "Background"},    // outside its mask
      {{1600, 800}, "Popup"},        // on the canvas sorted higher
      {{1900, 1000}, "Background"},  // the world-space canvas is never hit
  };
  for (const Case& c : cases) {
    EXPECT_EQ(NameAt(events(), Screen(c.point.x, c.point.y)), c.hit)
        << "at " << c.point.x << "," << c.point.y;
  }
}

TEST_F(Dispatch, AmongEqualOrdersTheCanvasEnabledLastIsOnTop) {
  Canvas& first = MakeCanvas("First");
  Panel("FirstPanel", first.gameObject(), {0, 0}, {1920, 1080});
  Canvas& second = MakeCanvas("Second");
  Panel("SecondPanel", second.gameObject(), {0, 0}, {1920, 1080});
  EXPECT_EQ(NameAt(events(), Screen(500, 500)), "SecondPanel");
  // Switching the canvas off and on makes it the one enabled last, which puts it on top although
  // it was created first.
  first.gameObject().SetActive(false);
  first.gameObject().SetActive(true);
  EXPECT_EQ(NameAt(events(), Screen(500, 500)), "FirstPanel");
}

TEST_F(Dispatch, AControlThatCannotBeUsedStillCoversWhatLiesBelow) {
  Canvas& canvas = MakeCanvas("Hud");
  Button& lower = Make<Button>("Lower", canvas.gameObject(), {100, 100}, {300, 100});
  Button& upper = Make<Button>("Upper", canvas.gameObject(), {100, 100}, {300, 100});
  int lowerClicks = 0;
  int upperClicks = 0;
  lower.onClick.AddListener([&] { ++lowerClicks; });
  upper.onClick.AddListener([&] { ++upperClicks; });

  // Unusable in two ways, by the flag and then by being disabled, the upper button still swallows
  // the tap. The lower one lies at the same place and must not get it.
  upper.interactable = false;
  Tap(CenterOf(upper.gameObject()));
  upper.interactable = true;
  upper.SetEnabled(false);
  Tap(CenterOf(upper.gameObject()));
  EXPECT_EQ(lowerClicks, 0);
  EXPECT_EQ(upperClicks, 0);

  upper.SetEnabled(true);
  Tap(CenterOf(upper.gameObject()));
  EXPECT_EQ(upperClicks, 1);
}

TEST_F(Dispatch, AClickIsAPressAndReleaseOnTheSameControl) {
  Canvas& canvas = MakeCanvas("Hud");
  Button& button = Make<Button>("Buy", canvas.gameObject(), {100, 100}, {300, 100});
  Panel("Elsewhere", canvas.gameObject(), {1000, 100}, {300, 100});
  int clicks = 0;
  button.onClick.AddListener([&] { ++clicks; });
  const Vec2 on = CenterOf(button.gameObject());
  // Four pixels to the right of the centre is still well inside the button, whose width is 150
  // pixels on the screen.
  const Vec2 nearby = on + Vec2(4.0f, 0.0f);
  const Vec2 off = Screen(1100, 150);

  struct Case {
    const char* what;
    Vec2 down, up;
    TouchPhase end;
    int clicks;
  };
  const Case cases[] = {
      {"down and up on it", on, on, TouchPhase::Ended, 1},
      {"a wobble stays a click", on, nearby, TouchPhase::Ended, 1},
      {"released elsewhere", on, off, TouchPhase::Ended, 0},
      {"pressed elsewhere", off, on, TouchPhase::Ended, 0},
      {"cancelled", on, on, TouchPhase::Canceled, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    clicks = 0;
    Touch(3, c.down, TouchPhase::Began);
    Frame();
    // Checked in the frame of the press, before the pointer moves. The button shows as pressed
    // only if the touch began on it.
    EXPECT_EQ(button.pressed(), c.down == on);
    Touch(3, c.up, TouchPhase::Moved);
    Frame();
    Touch(3, c.up, c.end);
    Frame();
    EXPECT_EQ(clicks, c.clicks);
    EXPECT_FALSE(button.pressed());
  }
}

TEST_F(Dispatch, TheWheelGoesToTheNearestTakerUpFromWhatIsUnderTheMouse) {
  Canvas& canvas = MakeCanvas("Hud");
  GameObject& strip = Panel("Strip", canvas.gameObject(), {100, 100}, {800, 300});
  auto& log = strip.AddComponent<WheelLog>();
  // A button that does not handle the wheel, so a turn over it has to travel up to its parent, the
  // strip.
  GameObject& item = Make<Button>("Item", strip, {50, 50}, {200, 200}).gameObject();
  GameObject& beside = Panel("Beside", canvas.gameObject(), {1000, 100}, {300, 300});
  struct Case {
    const char* what;
    Vec2 at;
    bool taken;
  };
  const Case cases[] = {
      {"over an item of the strip", CenterOf(item), true},
      {"over the strip between its items", Screen(800, 350), true},
      {"over a panel that takes no wheel", CenterOf(beside), false},
      {"over nothing", Screen(1800, 1000), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    log.turned = 0.0f;
    // Scroll reports whether something took the turn. The log is reset for each case, so a turn
    // that reached the strip wrongly would show on the next line.
    EXPECT_EQ(events().Scroll(c.at, -2.0f), c.taken);
    EXPECT_EQ(log.turned, c.taken ? -2.0f : 0.0f);
  }
  log.turned = 0.0f;
  EXPECT_TRUE(events().Wheel(item, 1.0f)) << "the automation's wheel, over the item";
  EXPECT_EQ(log.turned, 1.0f);
  // Beside is centred at (1150, 250) in canvas units, which is (575, 125) on the screen.
  EXPECT_EQ(events().Wheel(beside, 1.0f).why, "nothing at (575, 125) takes the wheel");
  // Hiding the parent makes the item inactive in the hierarchy too, and the automation refuses it
  // before looking at any point.
  strip.SetActive(false);
  EXPECT_EQ(events().Wheel(item, 1.0f).why, "'Item' is not active in the hierarchy");
}

TEST_F(Dispatch, TouchesThatLandOnTheUiAreMarkedAsSuchUntilTheFrameAfterRelease) {
  Canvas& canvas = MakeCanvas("Hud");
  Make<Button>("Buy", canvas.gameObject(), {100, 100}, {300, 100});
  Touch(1, Screen(200, 150), TouchPhase::Began);
  Touch(2, Screen(1000, 800), TouchPhase::Began);
  // Process and BeginFrame are called separately so that the mark can be checked between them, at
  // the moment game code would ask.
  events().Process(input);
  EXPECT_TRUE(events().IsPointerOverUi(1));
  EXPECT_FALSE(events().IsPointerOverUi(2));
  input.BeginFrame();

  // Dragged off the button, the touch still belongs to the UI.
  Touch(1, Screen(1500, 800), TouchPhase::Ended);
  events().Process(input);
  EXPECT_TRUE(events().IsPointerOverUi(1));
  input.BeginFrame();
  // The frame of the release still counts as over the UI, so code that reacts to the lifted finger
  // can see it. The mark goes when the next frame is processed.
  events().Process(input);
  EXPECT_FALSE(events().IsPointerOverUi(1));
}

TEST_F(Dispatch, ListenersMayHideAndDestroyTheControlsMidEvent) {
  Canvas& canvas = MakeCanvas("Hud");
  GameObject& panel = Panel("Panel", canvas.gameObject(), {0, 0}, {1920, 1080});
  Button& close = Make<Button>("Close", panel, {100, 100}, {300, 100});
  Slider& slider = Make<Slider>("Volume", panel, {100, 500}, {400, 40});
  int afterClose = 0;
  // Hides the button's parents and destroys the button itself while its own click event is still
  // running. The listener added next has to run all the same.
  close.onClick.AddListener([&] {
    panel.SetActive(false);
    canvas.gameObject().SetActive(false);
    scene.Destroy(close.gameObject());
  });
  close.onClick.AddListener([&] { ++afterClose; });
  int changes = 0;
  slider.onValueChanged.AddListener([&](float) {
    ++changes;
    panel.SetActive(false);
  });

  const Vec2 sliderPoint = CenterOf(slider.gameObject());
  Touch(0, sliderPoint, TouchPhase::Began);
  Frame();
  // The move and the release arrive in the same frame, after the press has already set the value
  // and its listener has hidden the panel.
  Touch(0, sliderPoint + Vec2(50.0f, 0.0f), TouchPhase::Moved);
  Touch(0, sliderPoint + Vec2(50.0f, 0.0f), TouchPhase::Ended);
  Frame();
  EXPECT_EQ(changes, 1) << "hidden after the press, the slider takes no drag";
  EXPECT_FALSE(slider.pressed());

  // The plain reference must not be used once the button is destroyed, so this Ref is what tells
  // whether it still exists.
  const Ref<Button> closeRef(close);
  panel.SetActive(true);
  Tap(CenterOf(close.gameObject()));
  EXPECT_EQ(afterClose, 1) << "listeners of one event all run";
  EXPECT_FALSE(closeRef) << "destroyed at the end of the frame";

  canvas.gameObject().SetActive(true);
  panel.SetActive(true);
  // This was the centre of the close button, and the panel behind it is hit now that the button is
  // gone.
  EXPECT_EQ(NameAt(events(), Screen(250, 150)), "Panel");
}

}  // namespace
}  // namespace engine::uitest
