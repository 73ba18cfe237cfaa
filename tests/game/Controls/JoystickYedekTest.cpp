#include "game/Controls/JoystickYedek.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/ui/RectTransform.h"
#include "engine/ui/UiEventSystem.h"
#include "tests/game/Controls/ControlsWorld.h"

namespace game::controlstest {
namespace {

using engine::TouchPhase;
using engine::Vec2;
using engine::Vec3;

void ExpectNear(Vec2 actual, Vec2 expected, float tolerance, const std::string& what = "") {
  EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
  EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
}

// A world whose pad turns 0.01 degrees a frame per pixel of offset, so turns stay readable.
class RightHalfLookPad : public ::testing::Test {
 protected:
  static constexpr float kDegreesPerPixelFrame = 0.01f;

  RightHalfLookPad() : pad(world.pad()) { pad.mouseSensitivity = kDegreesPerPixelFrame * 60.0f; }

  Vec3 CameraForward() { return world.camera().transform().forward(); }

  ControlsWorld world;
  JoystickYedek& pad;
};

TEST_F(RightHalfLookPad, OneFingerOnTheRightTurnsTheCameraByItsOffset) {
  world.Touch(0, kPadCenter + Vec2(40.0f, 20.0f), TouchPhase::Began);
  world.Step();
  EXPECT_TRUE(pad.Pressed);
  EXPECT_TRUE(pad.Sagpanel);
  EXPECT_EQ(pad.PointerId, 0);
  ExpectNear(pad.InputVector, Vec2(40.0f, 20.0f) / kPadHalf, 1e-6f);
  ExpectNear(world.PadKnob(), Vec2(40.0f, 20.0f), 1e-3f);
  EXPECT_NEAR(pad.yRotation, 0.4f, 1e-5f);
  EXPECT_NEAR(pad.xRotation, -0.2f, 1e-5f);
  EXPECT_NEAR(CameraForward().y, std::sin(glm::radians(0.2f)), 1e-5f);

  // Past the rim the knob stops there, the turn follows the whole offset.
  pad.HandleRange = 0.5f;
  world.Touch(0, kPadCenter + Vec2(750.0f, 0.0f), TouchPhase::Moved);
  world.Step();
  ExpectNear(pad.InputVector, Vec2(1.0f, 0.0f), 1e-6f);
  ExpectNear(world.PadKnob(), Vec2(250.0f, 0.0f), 1e-3f);
  EXPECT_NEAR(pad.yRotation, 0.4f + 7.5f, 1e-4f);

  // Straight up at most, however far the finger goes.
  world.Touch(0, kPadCenter + Vec2(0.0f, 450.0f), TouchPhase::Moved);
  world.Step(30);
  EXPECT_EQ(pad.xRotation, -90.0f);
  EXPECT_NEAR(CameraForward().y, 1.0f, 1e-4f);

  world.Touch(0, kPadCenter + Vec2(0.0f, 450.0f), TouchPhase::Ended);
  world.Step();
  EXPECT_FALSE(pad.Pressed);
  ExpectNear(pad.InputVector, Vec2(0.0f), 0.0f);
  ExpectNear(world.PadKnob(), Vec2(0.0f), 0.0f);
}

TEST_F(RightHalfLookPad, ASecondFingerHoldsItStill) {
  world.Touch(0, kPadCenter + Vec2(100.0f, 0.0f), TouchPhase::Began);
  world.Step();
  const float yaw = pad.yRotation;
  const Vec2 knob = world.PadKnob();
  ASSERT_GT(yaw, 0.0f);

  // Walking with the other thumb.
  world.Touch(1, kWalkStickCenter, TouchPhase::Began);
  world.Step(10);
  EXPECT_TRUE(world.walkStick().Pressed);
  EXPECT_TRUE(pad.Pressed);
  EXPECT_EQ(pad.yRotation, yaw);
  EXPECT_EQ(pad.xRotation, 0.0f);
  ExpectNear(world.PadKnob(), knob, 0.0f);

  // That finger's lift is not the pad's release; once it is gone the pad turns again.
  world.Touch(1, kWalkStickCenter, TouchPhase::Ended);
  world.Step(2);
  EXPECT_TRUE(pad.Pressed);
  EXPECT_NEAR(pad.yRotation, yaw + 1.0f, 1e-4f);

  // Nor is the lift of a finger that tapped the pad's left side.
  world.Touch(2, Vec2(700.0f, 700.0f), TouchPhase::Began);
  world.Step();
  world.Touch(2, Vec2(700.0f, 700.0f), TouchPhase::Ended);
  world.Step();
  EXPECT_TRUE(pad.Pressed);
  EXPECT_EQ(pad.PointerId, 0);
}

TEST_F(RightHalfLookPad, ATouchOnTheLeftHalfNeitherPressesNorTurnsIt) {
  struct Case {
    float x;
    bool presses;
  };
  // The pad reaches x = 600; the right half starts after pixel 960.
  const Case cases[] = {{700.0f, false}, {960.0f, false}, {961.0f, true}};
  for (const Case& c : cases) {
    const std::string name = "x " + std::to_string(c.x);
    world.Touch(0, Vec2(c.x, 700.0f), TouchPhase::Began);
    world.Step();
    EXPECT_EQ(pad.Pressed, c.presses) << name;
    EXPECT_EQ(pad.Sagpanel, c.presses) << name;
    world.Touch(0, Vec2(c.x, 700.0f), TouchPhase::Ended);
    world.Step();
  }
  const float yaw = pad.yRotation;
  const float pitch = pad.xRotation;

  // Pressed on the left and slid over to the right: still not held.
  world.Touch(0, Vec2(800.0f, 700.0f), TouchPhase::Began);
  world.Step();
  world.Touch(0, Vec2(1300.0f, 700.0f), TouchPhase::Moved);
  world.Step(10);
  EXPECT_TRUE(pad.Sagpanel);
  EXPECT_FALSE(pad.Pressed);
  EXPECT_EQ(pad.yRotation, yaw);
  EXPECT_EQ(pad.xRotation, pitch);
  ExpectNear(world.PadKnob(), Vec2(0.0f), 0.0f);
  world.Touch(0, Vec2(1300.0f, 700.0f), TouchPhase::Ended);
  world.Step();

  // Held by the console's pointer on the right, the pad ignores a lone thumb on the left.
  engine::UiEventSystem& ui = world.scene().System<engine::UiEventSystem>();
  ASSERT_TRUE(ui.PressAt(pad.gameObject(), kPadCenter + Vec2(50.0f, 0.0f)));
  EXPECT_TRUE(pad.Pressed);
  world.Touch(1, kWalkStickCenter, TouchPhase::Began);
  world.Step(5);
  EXPECT_EQ(pad.yRotation, yaw);
  EXPECT_EQ(pad.xRotation, pitch);
  EXPECT_TRUE(ui.Release(pad.gameObject()));
}

TEST_F(RightHalfLookPad, DraggingOntoTheLeftHalfLetsGoAndCentresTheKnob) {
  world.PressAndDrag(0, kPadCenter + Vec2(100.0f, 0.0f), kPadCenter + Vec2(100.0f, 60.0f));
  world.Step();
  ASSERT_TRUE(pad.Pressed);
  ExpectNear(world.PadKnob(), Vec2(100.0f, 60.0f), 1e-3f);

  world.Touch(0, Vec2(900.0f, 600.0f), TouchPhase::Moved);
  world.Step();
  EXPECT_FALSE(pad.Pressed);
  EXPECT_FALSE(pad.Sagpanel);
  ExpectNear(pad.InputVector, Vec2(0.0f), 0.0f);
  ExpectNear(world.PadKnob(), Vec2(0.0f), 0.0f);
  const float yaw = pad.yRotation;
  const float pitch = pad.xRotation;

  // Back on the right the same finger does not pick the pad up again.
  world.Touch(0, kPadCenter + Vec2(200.0f, 0.0f), TouchPhase::Moved);
  world.Step(10);
  EXPECT_FALSE(pad.Pressed);
  EXPECT_EQ(pad.yRotation, yaw);
  EXPECT_EQ(pad.xRotation, pitch);
}

TEST_F(RightHalfLookPad, HiddenWhileHeldItLetsGo) {
  world.Touch(0, kPadCenter + Vec2(100.0f, 0.0f), TouchPhase::Began);
  world.Step();
  pad.gameObject().SetActive(false);
  world.Touch(0, kPadCenter + Vec2(100.0f, 0.0f), TouchPhase::Ended);
  world.Step();
  pad.gameObject().SetActive(true);
  EXPECT_FALSE(pad.Pressed);
  ExpectNear(world.PadKnob(), Vec2(0.0f), 0.0f);

  // A touch elsewhere on the right half then leaves the camera alone.
  const float yaw = pad.yRotation;
  world.Touch(2, Vec2(1800.0f, 1060.0f), TouchPhase::Began);
  world.Step(5);
  EXPECT_EQ(pad.yRotation, yaw);
}

TEST(JoystickYedekAxis, AxisNormalizedTable) {
  struct Case {
    Vec2 input;
    Vec2 expected;
  };
  const Case cases[] = {
      {Vec2(0.1f, 0.0f), Vec2(0.4f, 0.0f)},        // a small offset is stretched four times
      {Vec2(0.06f, -0.08f), Vec2(0.24f, -0.32f)},  // length 0.1 gives 0.4 at any angle
      {Vec2(0.005f, 0.0f), Vec2(0.0f)},            // a nudge is nothing
      {Vec2(0.0f, 0.0f), Vec2(0.0f)},
      {Vec2(0.3f, 0.4f), Vec2(0.6f, 0.8f)},     // length 0.5 gives full length
      {Vec2(0.0f, -0.25f), Vec2(0.0f, -1.0f)},  // a quarter is already full
      {Vec2(1.0f, 1.0f), Vec2(0.70711f, 0.70711f)},
  };
  ControlsWorld world;
  JoystickYedek& pad = world.pad();
  for (const Case& c : cases) {
    pad.InputVector = c.input;
    const std::string name = std::to_string(c.input.x) + "," + std::to_string(c.input.y);
    ExpectNear(pad.AxisNormalized(), c.expected, 1e-5f, name);
    EXPECT_EQ(pad.AxisNormalizedX(), pad.AxisNormalized().x) << name;
    EXPECT_EQ(pad.AxisNormalizedY(), pad.AxisNormalized().y) << name;
  }
}

}  // namespace
}  // namespace game::controlstest
