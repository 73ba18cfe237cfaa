/*
 * Tests buttons, toggles, toggle groups and sliders together with the events they raise. Input
 * comes from the automation calls or from simulated touches, and the tests then read the control's
 * state and what its listeners recorded. Events accept lambdas as well as registered operations
 * called by name, whose arguments are checked when the binding is made. A refused binding returns
 * id 0 and logs the reason.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <limits>
#include <vector>

#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "tests/engine/ui/UiFixture.h"

namespace engine::uitest {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

class Controls : public UiTest {
 protected:
  // Has to come before root, which is taken from it during initialisation.
  Canvas& canvas = MakeCanvas("Hud");
  GameObject& root = canvas.gameObject();
};

TEST_F(Controls, ButtonCallsARegisteredOperationWithItsFixedArgumentAndLambdas) {
  Button& buy = Make<Button>("BuyShelf3", root, {100, 100}, {300, 100});
  Counter& shop = scene.CreateObject("Shop").AddComponent<Counter>();
  int lambdaCalls = 0;
  EXPECT_NE(buy.onClick.AddCall(shop, "Add", 3), 0u);
  buy.onClick.AddListener([&] { ++lambdaCalls; });
  events().Click(buy.gameObject());
  events().Click(buy.gameObject());
  EXPECT_EQ(shop.total, 6);
  EXPECT_EQ(lambdaCalls, 2);
}

TEST_F(Controls, BindingsAreCheckedWhenMade) {
  Button& buy = Make<Button>("Buy", root, {100, 100}, {300, 100});
  Counter& shop = scene.CreateObject("Shop").AddComponent<Counter>();
  struct Case {
    const char* operation;
    Value argument;
    const char* why;
  };
  // Add takes one int: a float has the wrong type, the empty Value counts as no argument at all,
  // and Sell is not registered.
  const Case cases[] = {
      {"Add", 2.5f, "argument 1 must be"},
      {"Add", {}, "takes 1 argument(s), the binding gives 0"},
      {"Sell", 1, "no such operation"},
  };
  for (const Case& c : cases) {
    Log::Clear();
    EXPECT_EQ(buy.onClick.AddCall(shop, c.operation, c.argument), 0u) << c.operation;
    EXPECT_TRUE(Log::Contains(c.why)) << c.why;
  }
  // An empty function is refused like a bad binding, so the button ends up with no listeners, and
  // clicking it still succeeds.
  EXPECT_EQ(buy.onClick.AddListener({}), 0u);
  EXPECT_EQ(buy.onClick.listenerCount(), 0u);
  EXPECT_TRUE(events().Click(buy.gameObject()));
}

TEST_F(Controls, ABindingPassesTheEventsValueAndSkipsADestroyedTarget) {
  Slider& volume = Make<Slider>("Volume", root, {100, 100}, {400, 40});
  Counter& mixer = scene.CreateObject("Mixer").AddComponent<Counter>();
  ASSERT_NE(volume.onValueChanged.AddDynamicCall(mixer, "SetLevel"), 0u);
  volume.SetValue(0.25f);
  EXPECT_FLOAT_EQ(mixer.level, 0.25f);

  // Destruction is deferred, so the next change meets a target that still exists but is marked,
  // and the one after the flush meets a target that is gone. From here on the test must not touch
  // mixer, whose object the flush frees.
  scene.Destroy(mixer.gameObject());
  volume.SetValue(0.5f);  // the target is being destroyed: skipped
  scene.FlushDestroyed();
  volume.SetValue(0.75f);  // gone
  EXPECT_FLOAT_EQ(volume.value(), 0.75f);
}

TEST_F(Controls, AReadingBindingPassesWhatItReadsAtEachClick) {
  Button& confirm = Make<Button>("Confirm", root, {100, 100}, {300, 100});
  Counter& shop = scene.CreateObject("Shop").AddComponent<Counter>();
  int typed = 2;
  // The function is called anew at each click, so the clicks add 2 and then 5, which makes 7. A
  // value read once at binding time would give 4.
  ASSERT_NE(confirm.onClick.AddCallReading(shop, "Add", [&typed] { return typed; }), 0u);
  events().Click(confirm.gameObject());
  typed = 5;
  events().Click(confirm.gameObject());
  EXPECT_EQ(shop.total, 7);

  Log::Clear();
  // The type the function returns is checked right here, without waiting for a click, and the
  // earlier binding stays in place.
  EXPECT_EQ(confirm.onClick.AddCallReading(shop, "Add", [] { return std::string("3"); }), 0u);
  EXPECT_TRUE(Log::Contains("argument 1 must be int, the binding gives text"));
  EXPECT_EQ(confirm.onClick.listenerCount(), 1u);
}

TEST_F(Controls, ListenersChangedDuringAnEventTakeEffectAsDocumented) {
  UiEvent<int> event;
  std::vector<std::string> calls;
  // Declared ahead of the first listener, which captures it by reference, and filled in before the
  // first Invoke runs that listener.
  UiEvent<int>::ListenerId second = 0;
  event.AddListener([&](int v) {
    calls.push_back("first " + std::to_string(v));
    event.RemoveListener(second);
    event.AddListener([&](int w) { calls.push_back("added " + std::to_string(w)); });
  });
  second = event.AddListener([&](int v) { calls.push_back("second " + std::to_string(v)); });
  event.Invoke(1);
  event.Invoke(2);
  // The first event removes the second listener before its turn, so it never runs, and a listener
  // added meanwhile waits for the next event. The second event adds another one, which again does
  // not run yet, so there is one "added 2" and not two.
  EXPECT_THAT(calls, ElementsAre("first 1", "first 2", "added 2"));
}

TEST_F(Controls, ToggleFlipsOnClickAndShowsItsMark) {
  Toggle& sound = Make<Toggle>("Sound", root, {100, 100}, {100, 100});
  Graphic& mark = Panel("Check", sound.gameObject(), {10, 10}, {80, 80}).AddComponent<Graphic>();
  sound.SetGraphic(&mark);
  std::vector<bool> values;
  sound.onValueChanged.AddListener([&](bool on) { values.push_back(on); });
  // The toggle starts off, and handing it the graphic is enough to hide the mark.
  EXPECT_FALSE(mark.enabled());

  EXPECT_TRUE(events().Click(sound.gameObject()));
  EXPECT_TRUE(sound.isOn());
  EXPECT_TRUE(mark.enabled());
  EXPECT_TRUE(events().SetToggle(sound.gameObject(), true)) << "already on: nothing to do";
  EXPECT_TRUE(events().SetToggle(sound.gameObject(), false));
  EXPECT_FALSE(mark.enabled());
  // Asking for the state it already has counts as a success but raises no event, so only the two
  // real changes are listed.
  EXPECT_THAT(values, ElementsAre(true, false));
}

TEST_F(Controls, AToggleGroupKeepsAtMostOneOn) {
  ToggleGroup& group = root.AddComponent<ToggleGroup>();
  std::vector<std::string> changes;
  std::vector<Toggle*> tabs;
  for (int i = 0; i < 3; ++i) {
    const std::string name = "Tab" + std::to_string(i);
    Toggle& tab = Make<Toggle>(name, root, {100.0f + 200.0f * i, 100}, {150, 100});
    // The starting state is set before the tab joins the group and before its listener exists, so
    // the setup leaves nothing in changes.
    tab.SetIsOnWithoutNotify(i == 0);
    tab.SetGroup(&group);
    // The name is copied because it dies with this pass of the loop, while changes outlives the
    // tabs' use and can be captured by reference.
    tab.onValueChanged.AddListener(
        [&changes, name](bool on) { changes.push_back(name + (on ? " on" : " off")); });
    tabs.push_back(&tab);
  }

  EXPECT_TRUE(events().SetToggle(tabs[1]->gameObject(), true));
  // The tab that loses its place reports first, so a listener for the new tab already finds the
  // old one off.
  EXPECT_THAT(changes, ElementsAre("Tab0 off", "Tab1 on"));
  EXPECT_FALSE(tabs[0]->isOn());

  // The one that is on stays on.
  changes.clear();
  // The click itself is delivered and so succeeds, although the group keeps the tab on. SetToggle
  // promises a state, so the same outcome is a failure there.
  EXPECT_TRUE(events().Click(tabs[1]->gameObject()));
  const UiActionResult off = events().SetToggle(tabs[1]->gameObject(), false);
  EXPECT_EQ(off.why, "'Tab1' stayed on: its group keeps one toggle on");
  EXPECT_TRUE(tabs[1]->isOn());
  EXPECT_TRUE(changes.empty());

  group.allowSwitchOff = true;
  EXPECT_TRUE(events().SetToggle(tabs[1]->gameObject(), false));
  EXPECT_FALSE(group.AnyTogglesOn());

  // Joining while on wins over the member that was on.
  tabs[2]->SetIsOn(true);
  Toggle& late = Make<Toggle>("Late", root, {100, 500}, {150, 100});
  late.SetIsOn(true);
  // Two members are on at this moment. The newcomer wins and Tab2 goes off, which leaves four
  // members with one of them on.
  late.SetGroup(&group);
  EXPECT_FALSE(tabs[2]->isOn());
  EXPECT_EQ(group.toggles().size(), 4u);
}

TEST_F(Controls, SliderValueIsClampedAndRounded) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  struct Case {
    float min, max;
    bool whole;
    float set, expected;
  };
  // A range may run backwards: from 10 to 0, 20 is clamped to 10. Whole numbers stay inside the
  // limits, so 9.4 gives 9 in 0.5 to 9.5, and a range that holds no whole number falls back to its
  // lower end.
  const Case cases[] = {
      {0, 1, false, 1.5f, 1},      {0, 1, false, -1, 0},           {0, 1, false, nan, 0},
      {0, 10, true, 3.4f, 3},      {0, 10, true, 3.6f, 4},         {10, 0, false, 5, 5},
      {10, 0, false, 20, 10},      {0.2f, 0.8f, true, 0.5f, 0.2f},  // no whole number inside
      {0.5f, 9.5f, true, 9.4f, 9},
  };
  Slider& slider = Make<Slider>("Slider", root, {100, 100}, {400, 40});
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.min) + ".." + std::to_string(c.max) + " set " +
                 std::to_string(c.set));
    // The slider is shared by the cases, so rounding is switched off while the limits change and
    // cannot act on a half-set range.
    slider.SetWholeNumbers(false);
    slider.SetMinValue(c.min);
    slider.SetMaxValue(c.max);
    slider.SetWholeNumbers(c.whole);
    slider.SetValue(c.set);
    EXPECT_FLOAT_EQ(slider.value(), c.expected);
  }
}

TEST_F(Controls, NarrowingASlidersRangeMovesItsValueAndSaysSo) {
  Slider& slider = Make<Slider>("Quantity", root, {100, 100}, {400, 40});
  slider.SetMaxValue(10);
  slider.SetValue(8);
  std::vector<float> values;
  slider.onValueChanged.AddListener([&](float v) { values.push_back(v); });
  slider.SetMaxValue(5);
  slider.SetMaxValue(std::numeric_limits<float>::infinity());  // refused
  // Lowering the maximum pulls 8 down to 5 and reports it once. The infinite limit is rejected, so
  // it changes neither the range nor the value.
  EXPECT_THAT(values, ElementsAre(5.0f));
  EXPECT_FLOAT_EQ(slider.maxValue(), 5.0f);
}

TEST_F(Controls, DraggingASliderSetsItsValueFromThePointer) {
  struct Case {
    SlideDirection direction;
    Vec2 size;
    Vec2 press, drag;  // fractions of the slider's box
    float pressed, dragged;
  };
  // The fraction is counted along the slide direction: a quarter from the left is 75 of 100 when
  // sliding right to left. Drags beyond the box clamp to the nearest end, so a fraction of 2 gives
  // 0 there.
  const Case cases[] = {
      {SlideDirection::LeftToRight, {400, 40}, {0.25f, 0.5f}, {0.75f, 0.5f}, 25, 75},
      {SlideDirection::RightToLeft, {400, 40}, {0.25f, 0.5f}, {2.0f, 0.5f}, 75, 0},
      {SlideDirection::BottomToTop, {40, 400}, {0.5f, 0.1f}, {0.5f, 0.6f}, 10, 60},
      {SlideDirection::TopToBottom, {40, 400}, {0.5f, 0.1f}, {0.5f, -1.0f}, 90, 100},
  };
  for (const Case& c : cases) {
    Slider& slider = Make<Slider>("Slider", root, {100, 100}, c.size);
    slider.direction = c.direction;
    slider.SetMaxValue(100);
    // Turns a fraction of the box into a screen point. A quarter of 400 units from the corner at
    // 100 is 200 units, or 100 pixels.
    const auto screen = [&](Vec2 fraction) { return (Vec2(100.0f) + fraction * c.size) * 0.5f; };
    Touch(0, screen(c.press), TouchPhase::Began);
    Frame();
    EXPECT_NEAR(slider.value(), c.pressed, 1e-3f);
    Touch(0, screen(c.drag), TouchPhase::Moved);
    Frame();
    EXPECT_NEAR(slider.value(), c.dragged, 1e-3f);
    Touch(0, screen(c.drag), TouchPhase::Ended);
    Frame();
    // The next slider starts at the same corner, so this one is hidden to leave the touches to it.
    slider.gameObject().SetActive(false);
  }
}

TEST_F(Controls, SetSliderDragsToTheExactValueAndShowsIt) {
  Slider& slider = Make<Slider>("Volume", root, {100, 100}, {400, 40});
  GameObject& fillArea = Box("FillArea", slider.gameObject(), {0, 0}, {400, 40});
  RectTransform& fill = RectTransform::Require(Panel("Fill", fillArea, {0, 0}, {0, 0}));
  slider.SetFillRect(&fill);
  std::vector<float> values;
  slider.onValueChanged.AddListener([&](float v) { values.push_back(v); });

  // Two thirds does not survive the trip through a pointer position unrounded.
  const float twoThirds = 2.0f / 3.0f;
  EXPECT_TRUE(events().SetSlider(slider.gameObject(), twoThirds));
  // Compared exactly on purpose: the value must be the one asked for, not the one worked back from
  // a pointer position.
  EXPECT_EQ(slider.value(), twoThirds);
  EXPECT_EQ(values.back(), twoThirds);
  EXPECT_FLOAT_EQ(fill.anchorMax().x, twoThirds);
  // The fill's right anchor follows the value, so it covers two thirds of the 400 units, about
  // 266.7.
  EXPECT_NEAR(fill.worldRect().size.x, 800.0f / 3.0f, 1e-3f);

  EXPECT_EQ(events().SetSlider(slider.gameObject(), 2.0f).why,
            "2 is outside the range of 'Volume', 0 to 1");
  slider.interactable = false;
  EXPECT_EQ(events().SetSlider(slider.gameObject(), 0.5f).why, "'Volume' is not interactable");
  EXPECT_EQ(slider.value(), twoThirds);
}

}  // namespace
}  // namespace engine::uitest
