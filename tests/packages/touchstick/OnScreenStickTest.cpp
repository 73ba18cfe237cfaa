/*
 * Drives an on-screen stick with fed touches and checks what it reads, which finger holds it and
 * where its knob goes. The fixture builds a small scene of one canvas, pad and knob. Touches go
 * into the input, and Frame() carries them through the UI event system to the stick before running
 * the scene's updates. PushTo and Move take offsets in pad radii, so the expected values need no
 * pixel sums. What a test feeds takes effect in the Frame() that follows.
 */
#include "packages/touchstick/OnScreenStick.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include "engine/core/Scene.h"
#include "engine/core/Services.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/time/Clock.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiEventSystem.h"

namespace touchstick {
namespace {

using engine::TouchPhase;
using engine::Vec2;

// A half-size screen (one pixel is two canvas units) with a 200-unit pad whose centre is at
// screen pixel (200, 150), so its radius is 50 pixels, and an 80-unit knob in its middle.
class OnScreenStickTest : public ::testing::Test {
 protected:
  static constexpr Vec2 kCenter{200.0f, 150.0f};
  static constexpr float kRadius = 50.0f;  // pixels

  // The log is shared by the whole process. It is cleared here so that a later Contains() can
  // match only a message logged during the same test.
  OnScreenStickTest() {
    engine::Log::SetEchoToStderr(false);
    engine::Log::Clear();
    input.SetScreenSize(960, 540);
    engine::GameObject& canvas = scene.CreateObject("Canvas");
    canvas.AddComponent<engine::Canvas>();
    engine::GameObject& pad = Box("Pad", canvas, Vec2(400.0f, 300.0f), Vec2(200.0f), Vec2(0.0f));
    // The pad has no child yet when the stick is added, so the stick has to find its knob later.
    stick = &pad.AddComponent<OnScreenStick>();
    knob = &Box("Knob", pad, Vec2(0.0f), Vec2(80.0f), Vec2(0.5f));
  }

  // Both anchors are the same point, so the size delta is the box's real size and the position is
  // an offset from that point. The pad hangs from the canvas corner: (400, 300) units at two units
  // a pixel is screen pixel (200, 150).
  engine::GameObject& Box(const std::string& name, engine::GameObject& parent, Vec2 position,
                          Vec2 size, Vec2 anchor) {
    engine::GameObject& object = scene.CreateObject(name, &parent.transform());
    auto& box = engine::RectTransform::Require(object);
    box.SetAnchors(anchor, anchor);
    box.SetAnchoredPosition(position);
    box.SetSizeDelta(size);
    object.AddComponent<engine::Image>();
    return object;
  }

  Vec2 KnobPosition() const {
    return knob->GetComponent<engine::RectTransform>()->anchoredPosition();
  }

  // Presses the pad's centre, then moves the finger `offset` radii from it.
  void PushTo(Vec2 offset, int finger = 0) {
    // The press gets a frame of its own, so it lands on the pad even when the offset that follows
    // lies far outside it.
    input.FeedTouch(finger, kCenter, TouchPhase::Began);
    Frame();
    Move(offset, finger);
  }
  void Move(Vec2 offset, int finger = 0) {
    input.FeedTouch(finger, kCenter + offset * kRadius, TouchPhase::Moved);
    Frame();
  }
  void Lift(int finger = 0) {
    // The touch ends where the finger last was, so lifting it is not also a move. The centre
    // serves when the input lists no such finger.
    const engine::Touch* touch = nullptr;
    for (const engine::Touch& t : input.touches()) {
      if (t.fingerId == finger) touch = &t;
    }
    input.FeedTouch(finger, touch ? touch->position : kCenter, TouchPhase::Ended);
    Frame();
  }

  // Pointer events go first, so the updates of the same frame already see them. BeginFrame()
  // closes the frame instead of opening it, which keeps the touches fed before this call available
  // to Process().
  void Frame() {
    scene.System<engine::UiEventSystem>().Process(input);
    scene.RunStarts();
    scene.RunUpdates();
    scene.FlushDestroyed();
    input.BeginFrame();
  }

  // Members are built in this order and destroyed in reverse. The services take the addresses of
  // the clock and the input, and the scene is built from the services, so the scene must stay last
  // of the four.
  engine::Clock clock;
  engine::Input input;
  engine::Services services{&clock, nullptr, &input};
  engine::Scene scene{services};
  OnScreenStick* stick = nullptr;
  engine::GameObject* knob = nullptr;
};

// A tolerance of zero asks for exact equality, which the tests use for a released stick.
void ExpectVecNear(Vec2 actual, Vec2 expected, float tolerance, const std::string& what) {
  EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
  EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
}

// Past the dead zone the reading is stretched to start from zero: 0.55 radii with a dead zone of
// 0.1 gives (0.55 - 0.1) / 0.9 = 0.5. The knob shows the finger's own offset instead, 0.55 * 100 =
// 55 units, so it moves even where the reading is still zero. Both stop at the rim.
TEST_F(OnScreenStickTest, DeflectionAndKnobFollowTheFinger) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  struct Case {
    const char* name;
    float deadZone;
    Vec2 offset;      // radii from the centre
    Vec2 deflection;  // what the stick reads
    Vec2 knob;        // the knob's anchored position, pad units
  };
  // The oversized dead zone has to end up as 0.9 for its row to hold: (0.95 - 0.9) / 0.1 = 0.5.
  const Case cases[] = {
      {"centre", 0.1f, Vec2(0.0f), Vec2(0.0f), Vec2(0.0f)},
      {"inside the dead zone", 0.1f, Vec2(0.05f, 0.0f), Vec2(0.0f), Vec2(5.0f, 0.0f)},
      {"at the rim", 0.1f, Vec2(1.0f, 0.0f), Vec2(1.0f, 0.0f), Vec2(100.0f, 0.0f)},
      {"past the dead zone", 0.1f, Vec2(-0.55f, 0.0f), Vec2(-0.5f, 0.0f), Vec2(-55.0f, 0.0f)},
      {"beyond the rim", 0.1f, Vec2(0.0f, 2.0f), Vec2(0.0f, 1.0f), Vec2(0.0f, 100.0f)},
      {"diagonal beyond the rim", 0.1f, Vec2(3.0f, -3.0f), Vec2(0.70711f, -0.70711f),
       Vec2(70.711f, -70.711f)},
      {"no dead zone", 0.0f, Vec2(0.0f, 0.25f), Vec2(0.0f, 0.25f), Vec2(0.0f, 25.0f)},
      {"oversized dead zone is capped", 5.0f, Vec2(0.95f, 0.0f), Vec2(0.5f, 0.0f),
       Vec2(95.0f, 0.0f)},
      {"nonsense dead zone counts as none", nan, Vec2(0.3f, 0.0f), Vec2(0.3f, 0.0f),
       Vec2(30.0f, 0.0f)},
  };
  // One stick serves all the rows, so each ends with a lift, and the next press starts from a
  // released, centred stick.
  for (const Case& c : cases) {
    stick->deadZone = c.deadZone;
    PushTo(c.offset);
    EXPECT_TRUE(stick->isHeld()) << c.name;
    EXPECT_NEAR(stick->Horizontal(), c.deflection.x, 1e-4f) << c.name;
    EXPECT_NEAR(stick->Vertical(), c.deflection.y, 1e-4f) << c.name;
    ExpectVecNear(KnobPosition(), c.knob, 1e-2f, c.name);
    Lift();
    EXPECT_FALSE(stick->isHeld()) << c.name;
    ExpectVecNear(stick->Direction(), Vec2(0.0f), 0.0f, c.name);
    ExpectVecNear(KnobPosition(), Vec2(0.0f), 0.0f, c.name);
  }
}

// The second finger presses the same spot and pulls the opposite way, so a stick that listened to
// it would read -1. Its lift must not release the first finger's hold either.
TEST_F(OnScreenStickTest, FollowsOnlyTheFingerThatPressedIt) {
  PushTo(Vec2(1.0f, 0.0f), 0);
  PushTo(Vec2(-1.0f, 0.0f), 1);
  EXPECT_EQ(stick->pointerId(), 0);
  EXPECT_NEAR(stick->Horizontal(), 1.0f, 1e-4f);

  Lift(1);
  EXPECT_TRUE(stick->isHeld());
  EXPECT_NEAR(stick->Horizontal(), 1.0f, 1e-4f);

  Lift(0);
  EXPECT_FALSE(stick->isHeld());
  EXPECT_EQ(stick->Horizontal(), 0.0f);
}

TEST_F(OnScreenStickTest, KeepsFollowingTheFingerOffThePad) {
  PushTo(Vec2(0.0f, 0.5f));
  // Ten radii are 500 pixels, which puts the finger at x = -300, off the screen as well as the
  // pad. The direction still counts and the length is held to one.
  Move(Vec2(-10.0f, 0.0f));
  EXPECT_NEAR(stick->Horizontal(), -1.0f, 1e-4f);
  ExpectVecNear(KnobPosition(), Vec2(-100.0f, 0.0f), 1e-2f, "knob at the left rim");
}

// The axes skip the dead zone: (-0.5, 0.25) comes back unchanged although the stick has one by
// default. Only the length is limited, so (1, 1) becomes 0.70711 on each axis.
TEST_F(OnScreenStickTest, KeyboardAxesStandInOnlyWhenAskedAndUntouched) {
  struct Case {
    const char* name;
    bool fallback;
    bool touched;
    Vec2 axes;
    Vec2 expected;
  };
  const Case cases[] = {
      {"off by default", false, false, Vec2(1.0f, 0.0f), Vec2(0.0f)},
      {"read when untouched", true, false, Vec2(-0.5f, 0.25f), Vec2(-0.5f, 0.25f)},
      {"kept within the unit circle", true, false, Vec2(1.0f, 1.0f), Vec2(0.70711f)},
      {"out of range clamped", true, false, Vec2(0.0f, -3.0f), Vec2(0.0f, -1.0f)},
      {"the finger wins", true, true, Vec2(-1.0f, 0.0f), Vec2(0.0f, 1.0f)},
  };
  for (const Case& c : cases) {
    stick->keyboardFallback = c.fallback;
    input.SetAxis("Horizontal", c.axes.x);
    input.SetAxis("Vertical", c.axes.y);
    if (c.touched) PushTo(Vec2(0.0f, 1.0f));
    // No frame runs in the untouched rows, so Direction() has to look at the axes when it is
    // asked.
    ExpectVecNear(stick->Direction(), c.expected, 1e-4f, c.name);
    if (c.touched) Lift();
  }
}

TEST_F(OnScreenStickTest, HidingTheStickWhileHeldLetsItGo) {
  PushTo(Vec2(1.0f, 0.0f));
  stick->gameObject().SetActive(false);
  // The finger goes up while the pad is inactive, so the stick cannot count on a release event to
  // let go.
  Lift();
  stick->gameObject().SetActive(true);
  EXPECT_FALSE(stick->isHeld());
  EXPECT_EQ(stick->Horizontal(), 0.0f);
  ExpectVecNear(KnobPosition(), Vec2(0.0f), 0.0f, "knob centred");

  // A different finger id shows that the old hold is gone and does not block a new press.
  PushTo(Vec2(0.0f, -1.0f), 3);
  EXPECT_EQ(stick->pointerId(), 3);
  EXPECT_NEAR(stick->Vertical(), -1.0f, 1e-4f);
}

// Each step's events, then a frame: is the stick seen (pad and knob at their own alpha) or
// drawn invisible, and is it held (unseen, it still takes presses).
TEST_F(OnScreenStickTest, ATouchOnlyStickShowsWhileTouchIsInUse) {
  engine::Image& pad = *stick->gameObject().GetComponent<engine::Image>();
  engine::Image& knobImage = *knob->GetComponent<engine::Image>();
  // The two alphas differ from each other and from 1, so a stick that came back fully opaque, or
  // with one alpha for both images, would fail.
  pad.color.a = 0.35f;
  knobImage.color.a = 0.6f;
  stick->showOnlyForTouch = true;
  constexpr auto kMouse = engine::TouchSource::Emulated;
  struct Step {
    const char* what;
    std::function<void()> events;
    bool seen;
    bool held;
  };
  // The steps build on one another and must stay in this order; the lift, for instance, needs the
  // press before it. The touch elsewhere is well clear of the pad, which covers pixels 150 to 250
  // across and 100 to 200 up.
  const Step steps[] = {
      {"a fresh start", [] {}, false, false},
      {"the mouse pressing it", [&] { input.FeedTouch(0, kCenter, TouchPhase::Began, kMouse); },
       false, true},
      {"the mouse letting go", [&] { input.FeedTouch(0, kCenter, TouchPhase::Ended, kMouse); },
       false, false},
      {"a finger pressing it", [&] { input.FeedTouch(1, kCenter, TouchPhase::Began); }, true, true},
      {"the finger lifted", [&] { input.FeedTouch(1, kCenter, TouchPhase::Ended); }, true, false},
      {"a key", [&] { input.SetKey("w", true); }, false, false},
      {"a touch elsewhere", [&] { input.FeedTouch(5, Vec2(900.0f, 500.0f), TouchPhase::Began); },
       true, false},
      {"the mouse moving", [&] { input.UseDevice(engine::InputDevice::MouseAndKeyboard); }, false,
       false},
      {"the option turned off", [&] { stick->showOnlyForTouch = false; }, true, false},
  };
  for (const Step& step : steps) {
    step.events();
    Frame();
    EXPECT_FLOAT_EQ(pad.color.a, step.seen ? 0.35f : 0.0f) << step.what;
    EXPECT_FLOAT_EQ(knobImage.color.a, step.seen ? 0.6f : 0.0f) << step.what;
    EXPECT_EQ(stick->isHeld(), step.held) << step.what;
  }
}

TEST_F(OnScreenStickTest, ChosenKnobAndShorterTravel) {
  engine::GameObject& other =
      Box("OtherKnob", stick->gameObject(), Vec2(0.0f), Vec2(40.0f), Vec2(0.5f));
  stick->knob = other.GetComponent<engine::RectTransform>();
  // Travel is scaled apart from the reading: at the rim the knob goes 0.5 * 100 = 50 units while
  // the stick still reads 1.
  stick->handleRange = 0.5f;
  PushTo(Vec2(0.0f, 1.0f));
  ExpectVecNear(other.GetComponent<engine::RectTransform>()->anchoredPosition(), Vec2(0.0f, 50.0f),
                1e-2f, "chosen knob, half travel");
  ExpectVecNear(KnobPosition(), Vec2(0.0f), 0.0f, "first child left alone");
  EXPECT_NEAR(stick->Vertical(), 1.0f, 1e-4f);
}

TEST_F(OnScreenStickTest, ScaledPadKeepsTheKnobInItsOwnUnits) {
  // Twice the size on screen: the radius is 100 pixels, and the knob's units are twice as big.
  stick->transform().SetLocalScale(engine::Vec3(2.0f, 2.0f, 1.0f));
  // Fed by hand because Move() counts in radii of 50 pixels, and this pad's radius is 100.
  input.FeedTouch(0, kCenter, TouchPhase::Began);
  Frame();
  input.FeedTouch(0, kCenter + Vec2(50.0f, 0.0f), TouchPhase::Moved);
  Frame();
  EXPECT_NEAR(stick->Horizontal(), (0.5f - 0.1f) / 0.9f, 1e-4f);
  ExpectVecNear(KnobPosition(), Vec2(50.0f, 0.0f), 1e-2f, "half way to the pad's own rim");
}

TEST_F(OnScreenStickTest, PadWithoutSizeReadsCentred) {
  stick->gameObject().GetComponent<engine::RectTransform>()->SetSizeDelta(Vec2(0.0f));
  // The handler is called directly, so the test does not depend on the event system hitting a box
  // with no area. With a radius of zero the 30-pixel offset has nothing to be divided by, and the
  // reading must stay at zero.
  stick->OnPointerDown(engine::PointerEvent{0, kCenter + Vec2(30.0f, 0.0f)});
  EXPECT_TRUE(engine::Log::Contains("has no size on screen"));
  EXPECT_EQ(stick->Direction(), Vec2(0.0f));
}

TEST_F(OnScreenStickTest, WithoutAKnobStillReads) {
  // The knob goes before the first frame, so the stick starts without one. The fixture's knob
  // pointer must not be used after this, which rules out KnobPosition().
  scene.Destroy(*knob);
  scene.FlushDestroyed();
  PushTo(Vec2(-1.0f, 0.0f));
  EXPECT_NEAR(stick->Horizontal(), -1.0f, 1e-4f);
}

}  // namespace
}  // namespace touchstick
