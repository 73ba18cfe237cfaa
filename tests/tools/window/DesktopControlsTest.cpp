/*
 * Plays the level through keyboard, mouse and wheel, and checks what reaches the on-screen sticks,
 * the player, the sounds and the input axes. A test sets keys or passes a MouseDrag, and
 * DesktopLevel::Step hands them to the desktop controls before it runs each frame. Nothing changes
 * until a frame is stepped, so a test sets its input, steps, and then reads the game's state.
 * Tests that listen for a sound first empty the list of played sounds, so that earlier ones don't
 * count.
 */
#include "tools/window/DesktopControls.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiEventSystem.h"
#include "game/Controls/Joystick.h"
#include "game/GameLevel/GameManager.h"
#include "packages/touchstick/OnScreenStick.h"
#include "tests/tools/window/DesktopLevel.h"

namespace desktoptest {
namespace {

using engine::Vec2;
using engine::Vec3;
using ::testing::Contains;
using ::testing::Not;

// The footstep sound, under the name by which the audio system lists it once played.
constexpr const char* kFootsteps = "Sesler[3]";

// Takes the wheel's turns, as the garage's strips of pictures do.
class WheelTaker : public engine::Component, public engine::ScrollHandler {
  DK_COMPONENT(WheelTaker, engine::Component)
 public:
  // Adds up the notches, so a test can tell a second delivery from none.
  void OnScroll(float notches) override { turned += notches; }
  float turned = 0.0f;
};
DK_REFLECT(WheelTaker) {}

// A new fixture, and with it a freshly loaded level, is made for each test. Keys still held or a
// panel left open at the end of one test therefore don't reach the next.
class DesktopControlsTest : public ::testing::Test {
 protected:
  game::Joystick& walkControl() {
    return *level.Named("WalkJoystick").GetComponent<game::Joystick>();
  }
  game::Joystick& lookControl() { return *level.Named("joystick").GetComponent<game::Joystick>(); }
  touchstick::OnScreenStick& walkStick() {
    return *level.Named("WalkJoystick").GetComponent<touchstick::OnScreenStick>();
  }
  engine::AudioSource& voice() {
    return *level.scene().FindObjectOfType<game::GameManager>()->SesKaynagi;
  }
  engine::UiEventSystem& ui() { return level.scene().System<engine::UiEventSystem>(); }
  Vec3 position() { return level.player().transform().position(); }
  // Where the player faces, flat on the ground.
  Vec3 heading() {
    // Dropping y keeps the view's pitch out of the direction, and normalizing brings the length
    // back to 1. The player must not face straight up or down, as nothing would be left to
    // normalize.
    const Vec3 f = level.player().transform().forward();
    return glm::normalize(Vec3(f.x, 0.0f, f.z));
  }
  void Hold(std::initializer_list<const char*> keys, bool down) {
    for (const char* key : keys) level.input().SetKey(key, down);
  }
  // Gives the signed distance along the heading, so walking backwards is negative. The extra frame
  // after the release lets the controls see the keys go up, so that the next call starts with the
  // stick let go.
  float Walked(std::initializer_list<const char*> keys, int frames) {
    const Vec3 start = position();
    Hold(keys, true);
    level.Step(frames);
    Hold(keys, false);
    level.Step(1);
    return glm::dot(position() - start, heading());
  }

  DesktopLevel level;
};

TEST_F(DesktopControlsTest, HoldingWWalksForwardWithFootstepsUntilLetGo) {
  // Throws away the sounds of the level's start, so the footsteps found below come from this walk.
  level.app().audio().TakePlayed();
  const Vec3 start = position();
  const Vec3 forward = heading();
  Hold({"w"}, true);
  level.Step(120);
  EXPECT_TRUE(walkControl().Pressed);
  EXPECT_TRUE(walkStick().isHeld());
  const Vec3 moved = position() - start;
  // 120 frames of 1/60 s are the two seconds, or 3.34 m at full speed, which leaves about 0.8 m
  // for the start-up.
  EXPECT_GT(glm::dot(moved, forward), 2.5f);  // 1.67 m/s for two seconds, less the start-up
  // Taking the forward part out of the movement leaves the drift sideways and up or down, which
  // must be close to nothing.
  EXPECT_NEAR(glm::length(moved - glm::dot(moved, forward) * forward), 0.0f, 0.05f);
  EXPECT_THAT(level.app().audio().TakePlayed(), Contains(kFootsteps));
  EXPECT_TRUE(voice().isPlaying());

  Hold({"w"}, false);
  level.Step(1);
  EXPECT_FALSE(walkControl().Pressed);
  EXPECT_FALSE(voice().isPlaying());
  // Measured one frame after the release, so the frame in which the key goes up is not counted as
  // sliding on.
  const Vec3 stopped = position();
  level.Step(30);
  EXPECT_NEAR(glm::distance(position(), stopped), 0.0f, 1e-3f);
  EXPECT_THAT(level.app().audio().TakePlayed(), Not(Contains(kFootsteps)));
}

TEST_F(DesktopControlsTest, KeysPushTheStickToItsRimTheirWay) {
  // One over the square root of two. Two keys at once give a push of length 1, since 0.7071
  // squared twice is 1, so a diagonal is no stronger than a single key.
  constexpr float kDiagonal = 0.70710678f;
  struct Case {
    std::vector<const char*> keys;
    Vec2 push;
  };
  const Case cases[] = {
      {{"w"}, {0.0f, 1.0f}},
      {{"s"}, {0.0f, -1.0f}},
      {{"a"}, {-1.0f, 0.0f}},
      {{"d"}, {1.0f, 0.0f}},
      {{"up"}, {0.0f, 1.0f}},
      {{"down"}, {0.0f, -1.0f}},
      {{"left"}, {-1.0f, 0.0f}},
      {{"right"}, {1.0f, 0.0f}},
      {{"w", "d"}, {kDiagonal, kDiagonal}},
      {{"down", "left"}, {-kDiagonal, -kDiagonal}},
  };
  for (const Case& c : cases) {
    for (const char* key : c.keys) level.input().SetKey(key, true);
    level.Step(1);
    EXPECT_NEAR(walkStick().Horizontal(), c.push.x, 1e-4f) << c.keys.front();
    EXPECT_NEAR(walkStick().Vertical(), c.push.y, 1e-4f) << c.keys.front();
    // The keys go up and a frame passes before the next case, or its push would be mixed with this
    // one.
    for (const char* key : c.keys) level.input().SetKey(key, false);
    level.Step(1);
    EXPECT_FALSE(walkStick().isHeld()) << c.keys.front();
  }
  // Opposite keys cancel: no finger at all, so no footsteps.
  level.app().audio().TakePlayed();
  Hold({"w", "s"}, true);
  level.Step(5);
  EXPECT_FALSE(walkControl().Pressed);
  EXPECT_THAT(level.app().audio().TakePlayed(), Not(Contains(kFootsteps)));
}

TEST_F(DesktopControlsTest, LeftShiftRunsTwiceAsFast) {
  // Both walks go backwards, so both distances are negative and their ratio is positive. About
  // -0.8 m walked and -1.6 m run would give 2.
  const float walked = Walked({"s"}, 30);
  const float ran = Walked({"s", "left shift"}, 30);
  EXPECT_LT(walked, -0.5f);
  EXPECT_NEAR(ran / walked, 2.0f, 0.1f);
}

TEST_F(DesktopControlsTest, APanelOverTheStickKeepsTheKeysFromPressingThroughIt) {
  // The button opens the panel that then lies over the walking stick, and the next check makes
  // sure of it before the key is tried.
  ASSERT_TRUE(ui().Click(level.Named("TabletAcBtn")));
  ASSERT_TRUE(level.Named("TabletPanel").activeInHierarchy());
  const Vec3 start = position();
  Hold({"w"}, true);
  level.Step(30);
  EXPECT_FALSE(walkControl().Pressed);
  // The held key must not act on the panel either, so it has to be still open.
  EXPECT_TRUE(level.Named("TabletPanel").activeInHierarchy());
  EXPECT_NEAR(glm::distance(position(), start), 0.0f, 1e-3f);
}

TEST_F(DesktopControlsTest, AMouseDragTurnsTheViewByTheDistanceUpToTheFullPush) {
  struct Case {
    const char* what;
    Vec2 perFrame;
    int frames;
    float turned;  // yaw, degrees
    float pitched;
  };
  // At a quarter degree a pixel, 4 pixels a frame turn 1 degree, or 30 in 30 frames. The fast drag
  // would turn 25 degrees a frame, but the full push allows 100 a second, about 1.67 a frame, so
  // 60 frames give 100. That limit is reached at about 6.7 pixels a frame, and the other cases
  // stay below it. Looking up lowers the pitch, hence the -15.
  const Case cases[] = {
      {"slow: a quarter degree a pixel", {4.0f, 0.0f}, 30, 30.0f, 0.0f},
      {"leftwards", {-2.0f, 0.0f}, 60, -30.0f, 0.0f},
      {"fast: the pad's full push, 100 degrees a second", {100.0f, 0.0f}, 60, 100.0f, 0.0f},
      {"upwards looks up", {0.0f, 2.0f}, 30, 0.0f, -15.0f},
  };
  for (const Case& c : cases) {
    game::Joystick& look = lookControl();
    // The angles are compared as differences, so the turn left over from earlier cases doesn't
    // matter.
    const float yaw = look.yRotation;
    const float pitch = look.xRotation;
    level.Step(c.frames, engine::MouseDrag{true, c.perFrame});
    EXPECT_TRUE(look.Pressed) << c.what;
    EXPECT_NEAR(look.yRotation - yaw, c.turned, 0.05f) << c.what;
    EXPECT_NEAR(look.xRotation - pitch, c.pitched, 0.05f) << c.what;
    // A frame with the drag let go frees the look pad, so each case begins with a new press.
    level.Step(1, engine::MouseDrag{false, {}});
    EXPECT_FALSE(look.Pressed) << c.what;
    look.xRotation = 0.0f;
  }
}

TEST_F(DesktopControlsTest, OnlyPressesOnTheRightHalfOverNothingButTheLookPadLook) {
  desktop::DesktopControls& controls = level.controls();
  // The points over controls are taken from the laid-out interface, so they follow the controls if
  // the layout moves.
  const Vec2 lookPad = ui().ScreenCenterOf(level.Named("joystick"));
  const Vec2 tablet = ui().ScreenCenterOf(level.Named("TabletAcBtn"));
  const Vec2 walk = ui().ScreenCenterOf(level.Named("WalkJoystick"));
  struct Case {
    const char* what;
    Vec2 screen;
    bool claimed;
  };
  const Case cases[] = {
      {"open ground, right half", {1600.0f, 600.0f}, true},
      {"the look pad", lookPad, true},
      {"a button on the right half", tablet, false},
      {"open ground, left half", {700.0f, 700.0f}, false},
      {"the walking stick", walk, false},
  };
  for (const Case& c : cases) {
    // The raycast only names what lies under the point when a case fails; the claim is decided by
    // ClaimsPress alone.
    const engine::GameObject* hit = ui().Raycast(c.screen);
    EXPECT_EQ(controls.ClaimsPress(level.app(), c.screen), c.claimed)
        << c.what << " (over " << (hit ? hit->name() : "nothing") << ")";
  }
  // This is the point on open ground that was claimed in the first case, so only the pause can
  // make the difference.
  level.Tap("escape");
  EXPECT_FALSE(controls.ClaimsPress(level.app(), {1600.0f, 600.0f})) << "paused";
}

TEST_F(DesktopControlsTest, EscapePausesWithTheHelpShownAndResumes) {
  desktop::DesktopControls& controls = level.controls();
  engine::GameObject& help = level.Named("YardimPanel");
  EXPECT_FALSE(help.activeInHierarchy());
  level.Tap("escape");
  EXPECT_TRUE(controls.paused());
  EXPECT_TRUE(help.activeInHierarchy());
  EXPECT_EQ(level.app().clock().timeScale(), 0.0f);

  // Paused, the keys and the mouse leave the sticks alone.
  const Vec3 start = position();
  Hold({"w"}, true);
  // The drag is given as already claimed, so this checks that the controls drop it while paused,
  // not just that they refuse a new press.
  level.Step(20, engine::MouseDrag{true, {5.0f, 0.0f}});
  EXPECT_FALSE(walkControl().Pressed);
  EXPECT_FALSE(lookControl().Pressed);
  EXPECT_NEAR(glm::distance(position(), start), 0.0f, 1e-3f);
  // Let go before resuming, or the player would start walking with the next frame.
  Hold({"w"}, false);

  level.Tap("escape");
  EXPECT_FALSE(controls.paused());
  EXPECT_FALSE(help.activeInHierarchy());
  EXPECT_EQ(level.app().clock().timeScale(), 1.0f);

  // The panel's own close button resumes too, and the game's time scale comes back as it was.
  level.app().clock().SetTimeScale(2.0f);
  level.Tap("escape");
  EXPECT_EQ(level.app().clock().timeScale(), 0.0f);
  ASSERT_TRUE(ui().Click(level.Named("YardimKapatBtn")));
  // The click goes to the interface and not to the controls, so a frame is run before they are
  // asked whether the game is paused.
  level.Step(1);
  EXPECT_FALSE(controls.paused());
  EXPECT_EQ(level.app().clock().timeScale(), 2.0f);
}

TEST_F(DesktopControlsTest, TheHelpButtonOpensTheHelpWithoutPausing) {
  ASSERT_TRUE(ui().Click(level.Named("YardimAcBtn")));
  level.Step(1);
  EXPECT_TRUE(level.Named("YardimPanel").activeInHierarchy());
  EXPECT_FALSE(level.controls().paused());
  EXPECT_EQ(level.app().clock().timeScale(), 1.0f);
  ASSERT_TRUE(ui().Click(level.Named("YardimKapatBtn")));
  // Read without a step: the close button hides the panel during the click itself.
  EXPECT_FALSE(level.Named("YardimPanel").activeInHierarchy());
}

}  // namespace
}  // namespace desktoptest

namespace desktoptest {
namespace {

// At the vehicle's door E gets in; inside, W drives, H sounds the horn while held and E gets
// out again.
TEST_F(DesktopControlsTest, EGetsInAndOutAndHSoundsTheHorn) {
  auto& manager = *level.scene().FindObjectOfType<game::GameManager>();
  level.Named("KarsilamaPanel").SetActive(false);  // the first start's welcome
  // Beside the driver's door of the car parked at store 0.
  level.player().transform().SetPosition(Vec3(-58.3f, 0.9f, 2.6f));
  // A few frames at the new place let the level notice the player by the car and show the button
  // for getting in.
  level.Step(5);
  ASSERT_TRUE(level.Named(desktop::DesktopControls::kGetIn).activeInHierarchy());
  level.Tap("e");
  EXPECT_TRUE(manager.Suruyor());
  Hold({"w"}, true);
  // A second and a half of driving, enough to take the car past x = -59; west is towards smaller
  // x.
  level.Step(90);
  Hold({"w"}, false);
  EXPECT_LT(level.Named("Araclar[0]").transform().position().x, -59.0f) << "driven off west";
  // Empties the list after the drive, so the horn found below was sounded by H.
  level.app().audio().TakePlayed();
  Hold({"h"}, true);
  level.Step(2);
  EXPECT_THAT(level.app().audio().TakePlayed(), Contains("Sesler[8]"));
  EXPECT_TRUE(voice().isPlaying());
  Hold({"h"}, false);
  // The horn must stop on release and not play on to its end.
  level.Step(2);
  EXPECT_FALSE(voice().isPlaying());
  level.Tap("e");
  EXPECT_FALSE(manager.Suruyor());
}

TEST_F(DesktopControlsTest, TheMouseAcrossTheWindowTiltsTheDevice) {
  const float width = static_cast<float>(level.input().screenWidth());
  struct Case {
    float x;
    float tilt;
  };
  // The tilt runs in a straight line from -1 at the left edge to 1 at the right, which is 2x - 1:
  // a quarter of the way across gives -0.5.
  for (const Case& c :
       {Case{0.0f, -1.0f}, Case{0.25f, -0.5f}, Case{0.5f, 0.0f}, Case{1.0f, 1.0f}}) {
    level.Step(1, engine::MouseDrag{false, {}, {c.x * width, 100.0f}});
    EXPECT_NEAR(level.input().GetAxis("Tilt"), c.tilt, 1e-4f) << c.x;
  }
  level.input().SetAxis("Tilt", 0.3f);
  // The same point as in the last case above, so the mouse has not moved and the value set by hand
  // must stay. Another point here would write the tilt anew.
  level.Step(1, engine::MouseDrag{false, {}, {width, 100.0f}});
  EXPECT_NEAR(level.input().GetAxis("Tilt"), 0.3f, 1e-4f) << "a mouse standing still leaves it";
}

TEST_F(DesktopControlsTest, TheWheelTurnsTheScrollAxisForTheFrameItTurnsIn) {
  const char* axis = desktop::DesktopControls::kWheelAxis;
  // A notch is worth 0.1 on the axis, so two give 0.2.
  level.Step(1, engine::MouseDrag{false, {}, {}, 2.0f});
  EXPECT_NEAR(level.input().GetAxis(axis), 0.2f, 1e-6f);
  level.Step(1, engine::MouseDrag{});
  EXPECT_EQ(level.input().GetAxis(axis), 0.0f) << "back to rest";
  // Set after the axis has gone back to rest. The controls clear what the wheel put there, but a
  // frame without a turn must not wipe a value that came from elsewhere.
  level.input().SetAxis(axis, -0.5f);
  level.Step(1, engine::MouseDrag{});
  EXPECT_EQ(level.input().GetAxis(axis), -0.5f) << "a script's own value stands";
}

TEST_F(DesktopControlsTest, TheWheelOverAControlThatTakesItLeavesTheAxisAlone) {
  const char* axis = desktop::DesktopControls::kWheelAxis;
  engine::GameObject& top = level.scene().CreateObject("WheelCanvas");
  // A high sorting order puts the strip above the level's own canvases, so the pointer finds it
  // first.
  top.AddComponent<engine::Canvas>().sortingOrder = 1000;
  engine::GameObject& strip = level.scene().CreateObject("Strip", &top.transform());
  auto& box = engine::RectTransform::Require(strip);
  // With anchors and pivot in the bottom left corner, the box spans 0 to 200 both ways. The mouse
  // at (50, 50) is inside it, and the middle of the screen used later is outside.
  box.SetAnchors(Vec2(0.0f), Vec2(0.0f));
  box.SetPivot(Vec2(0.0f));
  box.SetSizeDelta({200.0f, 200.0f});
  strip.AddComponent<engine::Image>();
  auto& taker = strip.AddComponent<WheelTaker>();
  level.Step(1, engine::MouseDrag{false, {}, {50.0f, 50.0f}, -2.0f});
  // The handler gets the notches as they are, not scaled down as on the axis.
  EXPECT_EQ(taker.turned, -2.0f);
  EXPECT_EQ(level.input().GetAxis(axis), 0.0f) << "the strip took it";
  const Vec2 away(static_cast<float>(level.input().screenWidth()) * 0.5f,
                  static_cast<float>(level.input().screenHeight()) * 0.5f);
  level.Step(1, engine::MouseDrag{false, {}, away, 1.0f});
  // Still the first turn's value: a second delivery would have made it -1.
  EXPECT_EQ(taker.turned, -2.0f);
  EXPECT_NEAR(level.input().GetAxis(axis), 0.1f, 1e-6f) << "elsewhere it is the game's";
}

}  // namespace
}  // namespace desktoptest
