/*
 * Drives the walking and look sticks through whole simulated frames and checks the angles,
 * movement and sound that come out. Each test makes its own ControlsWorld, feeds finger reports
 * and then steps, because a report only takes effect in the next step. Expected values are worked
 * out from frame counts: at 60 frames a second a full push turns 100 / 60 degrees a frame. The
 * last tests cover controls with missing references and the fields the console reads by name.
 */
#include "game/Controls/Joystick.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <variant>

#include "engine/audio/AudioSystem.h"
#include "engine/log/Log.h"
#include "engine/reflect/TypeInfo.h"
#include "game/GameLevel/GameManager.h"
#include "tests/game/Controls/ControlsWorld.h"

namespace game::controlstest {
namespace {

using engine::TouchPhase;
using engine::Vec2;
using engine::Vec3;

constexpr float kSpeed = 100.0f / 60.0f;  // units a second at full push, walking
constexpr float kHalfRoot = 0.70710678f;  // each axis of a full diagonal push

// A finger well past the stick's rim in `direction`: a full push.
Vec2 FullPush(Vec2 center, Vec2 direction) {
  // Three radii put the finger 300 pixels out on each axis the direction names, so a diagonal such
  // as (1, 1) needs no normalising to be past the rim.
  return center + direction * (3.0f * kStickRadius);
}

// Degrees from +z towards +x: (0, 0, 1) gives 0 and (1, 0, 0) gives 90. Height is ignored.
float Heading(Vec3 direction) {
  return glm::degrees(std::atan2(direction.x, direction.z));
}

TEST(LookStick, FullUpwardPushLooksStraightUpAfterNineTenthsOfASecond) {
  ControlsWorld world;
  Joystick& look = world.lookStick();
  world.PressAndDrag(0, kLookStickCenter, FullPush(kLookStickCenter, Vec2(0.0f, 1.0f)));
  // 53 frames at 100 / 60 degrees reach 88.33, just short of the stop; the 54th lands on 90. Up is
  // negative pitch.
  world.Step(53);
  EXPECT_TRUE(look.Pressed);
  EXPECT_NEAR(look.xRotation, -53.0f * 100.0f / 60.0f, 1e-3f);

  world.Step(1);
  EXPECT_NEAR(look.xRotation, -90.0f, 1e-3f);

  world.Step(66);  // two seconds in all
  EXPECT_EQ(look.xRotation, -90.0f);
  EXPECT_EQ(look.yRotation, 0.0f);
  EXPECT_NEAR(world.player().transform().forward().y, 1.0f, 1e-4f);
}

TEST(LookStick, PushingDownNeverTiltsBelowTheHorizon) {
  ControlsWorld world;
  Joystick& look = world.lookStick();
  world.PressAndDrag(0, kLookStickCenter, FullPush(kLookStickCenter, Vec2(1.0f, -1.0f)));
  world.Step(30);
  EXPECT_EQ(look.xRotation, 0.0f);
  EXPECT_NEAR(look.yRotation, 0.5f * 100.0f * kHalfRoot, 1e-3f);
  EXPECT_NEAR(world.player().transform().forward().y, 0.0f, 1e-5f);
}

TEST(LookStick, CarryingAnObjectTurnsOnlyTheHeadingWhileThePitchIsKept) {
  ControlsWorld world;
  Joystick& look = world.lookStick();
  look.NesneDuzenleme = true;
  world.PressAndDrag(0, kLookStickCenter, FullPush(kLookStickCenter, Vec2(1.0f, 1.0f)));
  world.Step(18);
  // 18 frames are 0.3 seconds, so each axis turns 21.21 degrees. Pitch is stored with that amount
  // although the body stays level.
  const float turned = 0.3f * 100.0f * kHalfRoot;
  EXPECT_NEAR(look.yRotation, turned, 1e-3f);
  EXPECT_NEAR(look.xRotation, -turned, 1e-3f);
  const Vec3 forward = world.player().transform().forward();
  EXPECT_NEAR(forward.y, 0.0f, 1e-5f);
  EXPECT_NEAR(Heading(forward), turned, 1e-3f);

  // Put down: the stored pitch shows again.
  look.NesneDuzenleme = false;
  // The finger is still down, so this step adds one more frame, 1.18 degrees, to the stored 21.21
  // before the pitch is shown.
  world.Step();
  EXPECT_NEAR(world.player().transform().forward().y,
              std::sin(glm::radians(turned + 100.0f / 60.0f * kHalfRoot)), 1e-4f);
}

TEST(LookStick, HeadingHandedOverAsAFullTurnKeepsItsUpwardPitch) {
  ControlsWorld world;
  Joystick& look = world.lookStick();
  engine::GameObject& spot = world.scene().CreateObject("Spot");
  // An Euler angle of -30 reads back as 330. The stick has to take that as 30 degrees up; clamped
  // as it stands to the range -90 to 0 it would end at 0, level with the horizon.
  spot.transform().SetLocalEulerAngles(Vec3(-30.0f, 270.0f, 0.0f));
  world.scene().FindObjectOfType<GameManager>()->JoyStickSifirla(spot.transform());
  ASSERT_NEAR(look.xRotation, 330.0f, 1e-3f);

  // Pushing down for a tenth of a second lowers the view by 10 degrees, from 30 up.
  world.PressAndDrag(0, kLookStickCenter, FullPush(kLookStickCenter, Vec2(0.0f, -1.0f)));
  world.Step(6);
  EXPECT_NEAR(look.xRotation, -20.0f, 1e-3f);
  EXPECT_NEAR(world.player().transform().forward().y, std::sin(glm::radians(20.0f)), 1e-4f);
}

TEST(LookStick, TurnsOnlyWhileHeldAndMakesNoFootsteps) {
  ControlsWorld world;
  Joystick& look = world.lookStick();
  // Drains what was recorded during start-up, so the list checked at the end holds only this
  // test's sounds.
  world.app().audio().TakePlayed();
  world.PressAndDrag(0, kLookStickCenter, FullPush(kLookStickCenter, Vec2(1.0f, 0.0f)));
  world.Step(6);
  world.Touch(0, FullPush(kLookStickCenter, Vec2(1.0f, 0.0f)), TouchPhase::Ended);
  world.Step(30);
  EXPECT_FALSE(look.Pressed);
  EXPECT_NEAR(look.yRotation, 10.0f, 1e-3f);
  EXPECT_FALSE(world.soundSource().isPlaying());
  EXPECT_TRUE(world.app().audio().TakePlayed().empty());
}

TEST(WalkingStick, SpeedIsTheSameAtAnyFrameRate) {
  struct Case {
    const char* name;
    float frameTime;
    bool running;
    Vec3 body;  // the character's pitch and heading, degrees
    Vec2 push;
    Vec3 perSecond;  // world units
  };
  // A diagonal push gives 1.667 * 0.7071 = 1.18 units a second on each axis, and running doubles
  // it. The last three rows turn the body first: at heading 90 backwards is -x, while pitch and
  // roll must take nothing from the speed along the ground.
  const Case cases[] = {
      {"diagonal, 60 fps", 1.0f / 60.0f, false, Vec3(0.0f), Vec2(1.0f, 1.0f),
       Vec3(kSpeed * kHalfRoot, 0.0f, kSpeed * kHalfRoot)},
      {"diagonal, 30 fps", 1.0f / 30.0f, false, Vec3(0.0f), Vec2(1.0f, 1.0f),
       Vec3(kSpeed * kHalfRoot, 0.0f, kSpeed * kHalfRoot)},
      {"running, 60 fps", 1.0f / 60.0f, true, Vec3(0.0f), Vec2(-1.0f, 1.0f),
       Vec3(-2.0f * kSpeed * kHalfRoot, 0.0f, 2.0f * kSpeed * kHalfRoot)},
      {"running, 30 fps", 1.0f / 30.0f, true, Vec3(0.0f), Vec2(-1.0f, 1.0f),
       Vec3(-2.0f * kSpeed * kHalfRoot, 0.0f, 2.0f * kSpeed * kHalfRoot)},
      {"turned right, backwards", 1.0f / 60.0f, false, Vec3(0.0f, 90.0f, 0.0f), Vec2(0.0f, -1.0f),
       Vec3(-kSpeed, 0.0f, 0.0f)},
      {"looking up still walks at full speed", 1.0f / 30.0f, false, Vec3(-90.0f, 0.0f, 0.0f),
       Vec2(0.0f, 1.0f), Vec3(0.0f, 0.0f, kSpeed)},
      {"leaning sideways still strafes at full speed", 1.0f / 60.0f, false, Vec3(0.0f, 0.0f, 30.0f),
       Vec2(1.0f, 0.0f), Vec3(kSpeed, 0.0f, 0.0f)},
  };
  for (const Case& c : cases) {
    ControlsWorld world(c.frameTime);
    world.player().transform().SetLocalEulerAngles(c.body);
    world.input().SetKey("left shift", c.running);
    const Vec3 start = world.player().transform().position();
    world.PressAndDrag(0, kWalkStickCenter, FullPush(kWalkStickCenter, c.push));
    // Steps one simulated second, 60 or 30 frames. Rounding matters, since the float quotient may
    // fall just under the whole number and a plain cast would drop a frame.
    world.Step(static_cast<int>(std::lround(1.0f / c.frameTime)));
    const Vec3 moved = world.player().transform().position() - start;
    EXPECT_NEAR(moved.x, c.perSecond.x, 1e-3f) << c.name;
    EXPECT_NEAR(moved.z, c.perSecond.z, 1e-3f) << c.name;
  }
}

TEST(WalkingStick, FootstepsLoopExactlyFromPressToRelease) {
  ControlsWorld world;
  Joystick& walk = world.walkStick();
  engine::AudioSource& sound = world.soundSource();
  engine::AudioSystem& audio = world.app().audio();
  audio.TakePlayed();

  // A press at the centre gives no push, so the steps are tied to the finger being down and not to
  // any movement.
  world.Touch(0, kWalkStickCenter, TouchPhase::Began);
  world.Step();
  EXPECT_TRUE(walk.Pressed);
  EXPECT_TRUE(sound.isPlaying());
  EXPECT_TRUE(sound.loop);
  EXPECT_THAT(audio.TakePlayed(), testing::ElementsAre(kFootstepClip));

  world.Step(120);  // longer than the clip
  EXPECT_TRUE(sound.isPlaying());

  // A second finger on the held stick neither restarts nor ends the steps.
  world.Touch(1, kWalkStickCenter, TouchPhase::Began);
  world.Step();
  world.Touch(1, kWalkStickCenter, TouchPhase::Ended);
  world.Step();
  EXPECT_TRUE(walk.Pressed);
  EXPECT_TRUE(sound.isPlaying());
  // Empty after two seconds of looping and a second finger: neither a repeat nor another press
  // counts as a new start.
  EXPECT_TRUE(audio.TakePlayed().empty());

  world.Touch(0, kWalkStickCenter, TouchPhase::Ended);
  world.Step();
  EXPECT_FALSE(walk.Pressed);
  EXPECT_FALSE(sound.isPlaying());
  EXPECT_TRUE(audio.TakePlayed().empty());
}

TEST(WalkingStick, StopsAndFallsSilentWhenHiddenWhileHeld) {
  ControlsWorld world;
  Joystick& walk = world.walkStick();
  world.PressAndDrag(0, kWalkStickCenter, FullPush(kWalkStickCenter, Vec2(0.0f, 1.0f)));
  world.Step();
  ASSERT_TRUE(world.soundSource().isPlaying());

  // The lift comes while the stick is hidden, so the stick must let go by itself; still pressed,
  // it would walk on and sound once shown again.
  walk.gameObject().SetActive(false);  // the player gets into the vehicle
  world.Touch(0, FullPush(kWalkStickCenter, Vec2(0.0f, 1.0f)), TouchPhase::Ended);
  world.Step();
  walk.gameObject().SetActive(true);
  const Vec3 stopped = world.player().transform().position();
  world.Step(30);
  EXPECT_FALSE(walk.Pressed);
  EXPECT_FALSE(world.soundSource().isPlaying());
  const Vec3 now = world.player().transform().position();
  EXPECT_NEAR(now.x, stopped.x, 1e-5f);
  EXPECT_NEAR(now.z, stopped.z, 1e-5f);
}

TEST(Controls, UnwiredControlsSayWhatIsMissingAndStayStill) {
  ControlsWorld world;
  engine::Log::SetEchoToStderr(false);
  engine::Log::Clear();
  // Each object lacks something else: the first has no references, the second a player without a
  // character controller, the third neither a RectTransform nor a camera.
  Joystick& bare = world.scene().CreateObject("BareStick").AddComponent<Joystick>();
  engine::GameObject& statue = world.scene().CreateObject("Statue");
  Joystick& stiff = world.scene().CreateObject("StiffStick").AddComponent<Joystick>();
  stiff.ControlJoystick = world.walkStick().ControlJoystick;
  stiff.player = &statue;
  JoystickYedek& loose = world.scene().CreateObject("LoosePad").AddComponent<JoystickYedek>();
  world.Step();
  EXPECT_TRUE(engine::Log::Contains("'BareStick' has no on-screen stick"));
  EXPECT_TRUE(engine::Log::Contains("'BareStick' has no player"));
  EXPECT_TRUE(engine::Log::Contains("'StiffStick': the player has no character controller"));
  EXPECT_TRUE(engine::Log::Contains("'LoosePad' is not a UI box"));
  EXPECT_TRUE(engine::Log::Contains("'LoosePad' has no camera"));

  // These objects are on no canvas, so the press is delivered by hand. The touch after it gives
  // the pad a finger 0 on the right half, where a wired pad would turn.
  bare.OnPointerDown(engine::PointerEvent{});
  stiff.OnPointerDown(engine::PointerEvent{});
  loose.OnPointerDown(engine::PointerEvent{0, kPadCenter});
  world.Touch(0, kPadCenter, TouchPhase::Began);
  world.Step(5);
  EXPECT_EQ(statue.transform().position(), Vec3(0.0f));
  EXPECT_EQ(loose.yRotation, 0.0f);
}

TEST(Controls, ConsoleReadsTheirFields) {
  ControlsWorld world;
  Joystick& look = world.lookStick();
  look.yRotation = 42.5f;
  const engine::Field* yaw = Joystick::StaticType().FindField("yRotation");
  ASSERT_NE(yaw, nullptr);
  EXPECT_EQ(std::get<float>(yaw->read(look)), 42.5f);
  for (const char* field :
       {"Pressed", "mouseSensitivity", "xRotation", "charController", "gameManager", "player",
        "KameraMode", "NesneDuzenleme", "ControlJoystick"}) {
    EXPECT_NE(Joystick::StaticType().FindField(field), nullptr) << field;
  }
  // The field reads as the manager's game object, not as the component itself.
  const engine::Field* manager = Joystick::StaticType().FindField("gameManager");
  EXPECT_EQ(std::get<engine::Ref<engine::GameObject>>(manager->read(look)).get(),
            &world.scene().FindObjectOfType<GameManager>()->gameObject());

  JoystickYedek& pad = world.pad();
  pad.InputVector = Vec2(0.0f, -0.1f);
  const engine::Operation* y = JoystickYedek::StaticType().FindOperation("AxisNormalizedY");
  ASSERT_NE(y, nullptr);
  EXPECT_NEAR(std::get<float>(y->Call(pad, {})), -0.4f, 1e-6f);
}

}  // namespace
}  // namespace game::controlstest
