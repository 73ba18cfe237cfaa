/*
 * Checks how the three mobile control modes turn buttons, a wheel or tilt into one drive input.
 * The fixture wires a MobileControls to real buttons and a wheel, and the tests call the pointer
 * handlers directly instead of feeding touches. The mode is set by a free function outside the
 * fixture, and a world step has to follow before the right controls are shown.
 */
#include "packages/vehicle/MobileControls.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"
#include "packages/vehicle/DriveButton.h"
#include "packages/vehicle/SteeringWheel.h"
#include "tests/support/TestWorld.h"

namespace vehicle {
namespace {

class MobileControlsTest : public ::testing::Test {
 protected:
  MobileControlsTest() {
    engine::Scene& s = world.scene();
    controls = &s.CreateObject("Controls").AddComponent<MobileControls>();
    steering = &s.CreateObject("Steering buttons", &controls->transform());
    // Left and right sit under this one object, so hiding it hides both. The pedals hang from the
    // controls object itself and stay usable in every mode.
    controls->steeringButtons = engine::Ref<engine::GameObject>(*steering);
    for (auto* slot : {&controls->throttle, &controls->brake, &controls->handBrake}) {
      *slot = engine::Ref<DriveButton>(Button("Pedal", controls->gameObject()));
    }
    controls->left = engine::Ref<DriveButton>(Button("Left", *steering));
    controls->right = engine::Ref<DriveButton>(Button("Right", *steering));
    engine::GameObject& wheelObject = s.CreateObject("Wheel", &controls->transform());
    engine::RectTransform::Require(wheelObject).SetSizeDelta(engine::Vec2(300.0f));
    controls->wheel = engine::Ref<SteeringWheel>(wheelObject.AddComponent<SteeringWheel>());
  }
  // The mode outlives the fixture, so it is put back here; otherwise the next test would begin in
  // whatever mode this one left.
  ~MobileControlsTest() override { SetMobileControlMode(MobileControlMode::TouchButtons); }

  DriveButton& Button(const std::string& name, engine::GameObject& parent) {
    return world.scene().CreateObject(name, &parent.transform()).AddComponent<DriveButton>();
  }
  // Goes straight to the handler, so it works on a hidden button too.
  static void Press(DriveButton& button) { button.OnPointerDown({}); }

  testsupport::TestWorld world;
  MobileControls* controls = nullptr;
  engine::GameObject* steering = nullptr;
};

// Each mode steers with its own control only, and shows only that one; the pedals and the hand
// brake work in all three.
TEST_F(MobileControlsTest, EachModeSteersWithItsOwnControlAndShowsOnlyThat) {
  struct Case {
    MobileControlMode mode;
    float steer;
    bool buttonsShown;
    bool wheelShown;
  };
  const Case cases[] = {
      {MobileControlMode::TouchButtons, 1.0f, true, false},
      {MobileControlMode::SteeringWheel, -0.75f, false, true},
      {MobileControlMode::Tilt, 1.0f, false, false},
  };
  // Pressed once and never released: the throttle has to read 1 in all three modes. The right
  // button and the tilt both steer right, so the wheel's -0.75 shows that neither leaks into its
  // mode.
  Press(*controls->right);
  Press(*controls->throttle);
  world.app().input().SetAxis(kTiltAxis, 0.9f);
  for (const Case& c : cases) {
    SetMobileControlMode(c.mode);
    world.Step();
    if (c.mode == MobileControlMode::SteeringWheel) {
      // A finger turning the wheel a quarter turn anticlockwise from the top (the wheel's
      // middle is the screen's corner, where it sits without a canvas).
      controls->wheel->OnPointerDown({0, engine::Vec2(0.0f, 100.0f)});
      // From the top to the left is -90 degrees. A steer of -0.75 for that fits a full lock at 120
      // degrees.
      controls->wheel->OnDrag({0, engine::Vec2(-100.0f, 0.0f)});
      EXPECT_NEAR(controls->wheel->angle(), -90.0f, 1e-3f);
    }
    const DriveInput read = controls->Read();
    EXPECT_NEAR(read.steer, c.steer, 1e-4f) << static_cast<int>(c.mode);
    EXPECT_EQ(read.throttle, 1.0f);
    EXPECT_EQ(steering->activeSelf(), c.buttonsShown) << static_cast<int>(c.mode);
    EXPECT_EQ(controls->wheel->gameObject().activeSelf(), c.wheelShown) << static_cast<int>(c.mode);
  }
}

TEST_F(MobileControlsTest, TiltSteersPastItsDeadZoneUpToFullAtItsLimit) {
  struct Case {
    float axis;
    float steer;
  };
  // Between the dead zone and the limit the steer grows evenly. A dead zone of 0.08 and a limit of
  // 0.6 fit the rows: (0.34 - 0.08) / (0.6 - 0.08) = 0.5. A reading that is not a number steers
  // straight ahead.
  const Case cases[] = {{0.0f, 0.0f},    {0.05f, 0.0f}, {-0.05f, 0.0f}, {0.34f, 0.5f},
                        {-0.34f, -0.5f}, {0.6f, 1.0f},  {1.0f, 1.0f},   {std::nanf(""), 0.0f}};
  for (const Case& c : cases) {
    EXPECT_NEAR(controls->TiltSteer(c.axis), c.steer, 1e-4f) << c.axis;
  }
}

TEST_F(MobileControlsTest, AReleasedWheelTurnsBackAndAHiddenButtonLetsGo) {
  SetMobileControlMode(MobileControlMode::SteeringWheel);
  world.Step();
  SteeringWheel& wheel = *controls->wheel;
  wheel.OnPointerDown({3, engine::Vec2(0.0f, 100.0f)});
  // Quarter turns keep the direction clear: top, right, bottom, left adds up to 270 degrees
  // clockwise, whereas one jump from top to left counts as -90.
  wheel.OnDrag({3, engine::Vec2(100.0f, 0.0f)});
  wheel.OnDrag({3, engine::Vec2(0.0f, -100.0f)});
  wheel.OnDrag({3, engine::Vec2(-100.0f, 0.0f)});
  EXPECT_NEAR(wheel.angle(), wheel.maxAngle_deg, 1e-3f) << "turned past its stop";
  wheel.OnPointerUp({3, engine::Vec2(-100.0f, 0.0f)});
  world.Wait(0.5f);
  // Exact on purpose: the wheel has to arrive at zero, not just come close.
  EXPECT_EQ(wheel.angle(), 0.0f);

  // The buttons are hidden in this mode, but the direct call still presses one. The press must
  // survive being shown, then end as soon as its parent is hidden, with no step in between.
  Press(*controls->left);
  SetMobileControlMode(MobileControlMode::TouchButtons);
  world.Step();
  EXPECT_TRUE(controls->left->held());
  steering->SetActive(false);
  EXPECT_FALSE(controls->left->held());
}

}  // namespace
}  // namespace vehicle
