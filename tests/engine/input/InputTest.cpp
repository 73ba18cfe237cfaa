/*
 * Feeds touches, keys, axes, text and screen sizes into an Input and checks what can be read back
 * within a frame. BeginFrame is the dividing line: it settles touch phases, drops lifted fingers,
 * and clears pointer events, key edges and typed text, while held keys, axis values and fingers
 * still down carry over. Touches are visible in two ways, as one state per finger and as a list of
 * pointer events, and the tests check that both agree. Refused input is checked through the log as
 * well as through the unchanged state.
 */
#include "engine/input/Input.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "engine/log/Log.h"

namespace engine {
namespace {

using Actions = std::vector<PointerAction>;

// Keeps the order of the events but drops position and id, so a whole frame can be compared in one
// line.
Actions ActionsOf(const Input& input) {
  Actions actions;
  for (const PointerInput& p : input.pointerInputs()) actions.push_back(p.action);
  return actions;
}

class InputTest : public ::testing::Test {
 protected:
  // The log is shared by all tests, so it is cleared to make sure Contains finds only messages
  // from the running one.
  void SetUp() override {
    Log::SetEchoToStderr(false);
    Log::Clear();
  }

  Input input;
};

TEST_F(InputTest, ATouchGoesThroughItsPhasesFrameByFrame) {
  input.FeedTouch(3, {100, 100}, TouchPhase::Began);
  ASSERT_EQ(input.touchCount(), 1);
  // GetTouch takes a position in the list, not a finger id: finger 3 is at index 0.
  EXPECT_EQ(input.GetTouch(0).fingerId, 3);
  EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Began);
  EXPECT_EQ(input.GetTouch(0).deltaPosition, Vec2(0.0f));
  EXPECT_EQ(ActionsOf(input), (Actions{PointerAction::Down}));

  // Starting a frame turns Began into Stationary and empties the events, but the finger stays
  // down.
  input.BeginFrame();
  EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Stationary);
  EXPECT_TRUE(input.pointerInputs().empty());
  input.FeedTouch(3, {110, 95}, TouchPhase::Moved);
  input.FeedTouch(3, {120, 95}, TouchPhase::Moved);
  EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Moved);
  EXPECT_EQ(input.GetTouch(0).position, Vec2(120, 95));
  // Measured from where the frame began: 120 - 100 is 20 and 95 - 100 is -5.
  EXPECT_EQ(input.GetTouch(0).deltaPosition, Vec2(20, -5));  // the whole frame's movement
  EXPECT_EQ(ActionsOf(input), (Actions{PointerAction::Drag, PointerAction::Drag}));
  // Measured from the previous event at (110, 95), so only 10 along x.
  EXPECT_EQ(input.pointerInputs()[1].delta, Vec2(10, 0));  // each event its own step
  EXPECT_EQ(input.pointerInputs()[1].pointerId, 3);

  input.BeginFrame();  // held still: nothing fed
  EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Stationary);
  EXPECT_EQ(input.GetTouch(0).deltaPosition, Vec2(0.0f));

  input.BeginFrame();
  input.FeedTouch(3, {125, 95}, TouchPhase::Ended);
  EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Ended);
  EXPECT_EQ(input.GetTouch(0).deltaPosition, Vec2(5, 0));
  // The finger was lifted 5 pixels from its last position, so that movement is reported as a drag
  // before the Up.
  EXPECT_EQ(ActionsOf(input), (Actions{PointerAction::Drag, PointerAction::Up}));

  // An ended touch can still be read for the rest of its frame and is removed here.
  input.BeginFrame();
  EXPECT_EQ(input.touchCount(), 0);
}

TEST_F(InputTest, FeedsAreReadForWhatTheyMean) {
  struct Case {
    const char* what;
    TouchPhase phase;
    Vec2 position;  // the finger is down at (10, 10) unless `fresh`
    bool fresh;
    int count;
    // Not looked at when count is 0, since there is no touch to ask.
    TouchPhase expected;
    Actions actions;
  };
  // The phase fed in is not taken at its word. Stationary at (12, 10) for a finger at (10, 10)
  // becomes Moved, Moved without movement becomes Stationary, and Moved for a finger that is not
  // down starts a touch. An end or cancel for such a finger leaves neither a touch nor an event.
  const Case cases[] = {
      {"moved with no movement", TouchPhase::Moved, {10, 10}, false, 1, TouchPhase::Stationary, {}},
      {"stationary that moved",
       TouchPhase::Stationary,
       {12, 10},
       false,
       1,
       TouchPhase::Moved,
       {PointerAction::Drag}},
      {"began again while down", TouchPhase::Began, {10, 10}, false, 1, TouchPhase::Stationary, {}},
      {"cancelled",
       TouchPhase::Canceled,
       {10, 10},
       false,
       1,
       TouchPhase::Canceled,
       {PointerAction::Cancel}},
      {"moved for a finger not down",
       TouchPhase::Moved,
       {5, 5},
       true,
       1,
       TouchPhase::Began,
       {PointerAction::Down}},
      {"ended for a finger not down", TouchPhase::Ended, {5, 5}, true, 0, TouchPhase::Canceled, {}},
      {"cancelled for a finger not down",
       TouchPhase::Canceled,
       {5, 5},
       true,
       0,
       TouchPhase::Canceled,
       {}},
  };
  for (const Case& c : cases) {
    Input fresh;
    if (!c.fresh) {
      fresh.FeedTouch(1, {10, 10}, TouchPhase::Began);
      // Puts the Began into an earlier frame, so the phase and events read below come only from
      // the feed under test.
      fresh.BeginFrame();
    }
    fresh.FeedTouch(1, c.position, c.phase);
    ASSERT_EQ(fresh.touchCount(), c.count) << c.what;
    if (c.count > 0) {
      EXPECT_EQ(fresh.GetTouch(0).phase, c.expected) << c.what;
    }
    EXPECT_EQ(ActionsOf(fresh), c.actions) << c.what;
  }
}

TEST_F(InputTest, AFingerLiftedAndPutDownInOneFrameIsOneNewTouch) {
  input.FeedTouch(0, {10, 10}, TouchPhase::Began);
  input.BeginFrame();
  input.FeedTouch(0, {10, 10}, TouchPhase::Ended);
  // The ended touch is still listed in this frame, and the new one takes its place instead of
  // adding a second entry with the same finger id. The delta is zero although the position jumps
  // from (10, 10) to (300, 40), while the events keep both the Up and the Down.
  input.FeedTouch(0, {300, 40}, TouchPhase::Began);
  ASSERT_EQ(input.touchCount(), 1);
  EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Began);
  EXPECT_EQ(input.GetTouch(0).position, Vec2(300, 40));
  EXPECT_EQ(input.GetTouch(0).deltaPosition, Vec2(0.0f));
  EXPECT_EQ(ActionsOf(input), (Actions{PointerAction::Up, PointerAction::Down}));
}

TEST_F(InputTest, FingersKeepTheirOrderAndBadRequestsAreRefused) {
  input.FeedTouch(7, {1, 1}, TouchPhase::Began);
  input.FeedTouch(2, {2, 2}, TouchPhase::Began);
  // A position that is not a number is refused with a log message and adds no touch.
  input.FeedTouch(5, {std::numeric_limits<float>::quiet_NaN(), 3}, TouchPhase::Began);
  EXPECT_TRUE(Log::Contains("touch 5 ignored"));
  ASSERT_EQ(input.touchCount(), 2);
  EXPECT_EQ(input.GetTouch(0).fingerId, 7);
  EXPECT_EQ(input.GetTouch(1).fingerId, 2);
  // With two touches down, these are the nearest indexes outside the valid 0 and 1. Both give back
  // a touch with finger id -1 and phase Canceled.
  for (int index : {-1, 2}) {
    const Touch none = input.GetTouch(index);
    EXPECT_EQ(none.fingerId, -1) << index;
    EXPECT_EQ(none.phase, TouchPhase::Canceled) << index;
  }
  EXPECT_TRUE(Log::Contains("GetTouch(2) with 2 touch(es) down"));
}

TEST_F(InputTest, KeyEdgesLastOneFrameAndNamesIgnoreCase) {
  // One row per frame: the key events fed in order, then what the three queries must answer.
  struct Frame {
    std::vector<std::pair<const char*, bool>> events;
    bool held, down, up;
  };
  // In the last row the key is not held at the end, yet both its press and its release are
  // reported, so a quick tap is not lost.
  const Frame frames[] = {
      {{{"Left Shift", true}}, true, true, false},
      {{}, true, false, false},
      {{{"LEFT SHIFT", true}}, true, false, false},  // a repeat is no new press
      {{{"left shift", false}}, false, false, true},
      {{}, false, false, false},
      {{{"left shift", false}}, false, false, false},                      // released when not held
      {{{"left Shift", true}, {"Left shift", false}}, false, true, true},  // tapped in a frame
  };
  int index = 0;
  for (const Frame& f : frames) {
    // Comes before the events because a press or release can be read only until the next frame
    // starts.
    input.BeginFrame();
    for (const auto& [name, down] : f.events) input.SetKey(name, down);
    EXPECT_EQ(input.GetKey("left shift"), f.held) << "frame " << index;
    EXPECT_EQ(input.GetKeyDown("Left Shift"), f.down) << "frame " << index;
    EXPECT_EQ(input.GetKeyUp("LEFT shift"), f.up) << "frame " << index;
    EXPECT_FALSE(input.GetKey("w")) << "frame " << index;
    ++index;
  }
}

// Each event in turn, and the device in use after it.
TEST_F(InputTest, TheLastDeviceUsedIsTheOneThePlayerTouchedLast) {
  using D = InputDevice;
  // The steps share one Input and run in order, so each expected device also depends on the steps
  // before it.
  struct Step {
    const char* what;
    std::function<void(Input&)> feed;
    InputDevice after;
  };
  const auto touch = [](int id, Vec2 at, TouchPhase phase, TouchSource source) {
    // Captures by copy, because the arguments are gone by the time the step runs.
    return [=](Input& in) { in.FeedTouch(id, at, phase, source); };
  };
  constexpr TouchSource kScreen = TouchSource::Screen;
  constexpr TouchSource kEmulated = TouchSource::Emulated;
  // Pressing a key, putting a finger down and moving it change the device. Releasing a key,
  // lifting or cancelling a finger and a refused position do not: after the mouse was used,
  // lifting the finger still leaves mouse and keyboard.
  const Step steps[] = {
      {"a fresh start", [](Input&) {}, D::MouseAndKeyboard},
      {"a finger down", touch(1, {10, 10}, TouchPhase::Began, kScreen), D::Touchscreen},
      {"a key released", [](Input& in) { in.SetKey("w", false); }, D::Touchscreen},
      {"a key pressed", [](Input& in) { in.SetKey("w", true); }, D::MouseAndKeyboard},
      {"the finger moved", touch(1, {20, 10}, TouchPhase::Moved, kScreen), D::Touchscreen},
      {"the mouse button down", touch(0, {5, 5}, TouchPhase::Began, kEmulated),
       D::MouseAndKeyboard},
      {"the finger lifted", touch(1, {20, 10}, TouchPhase::Ended, kScreen), D::MouseAndKeyboard},
      {"a finger cancelled", touch(2, {1, 1}, TouchPhase::Canceled, kScreen), D::MouseAndKeyboard},
      {"a finger at no number",
       touch(3, {std::numeric_limits<float>::quiet_NaN(), 0}, TouchPhase::Began, kScreen),
       D::MouseAndKeyboard},
      {"a touch fed without a source",
       [](Input& in) {
         // Leaves out the source, which then counts as the touchscreen.
         in.FeedTouch(4, {7, 7}, TouchPhase::Began);
       },
       D::Touchscreen},
      {"the mouse moved", [](Input& in) { in.UseDevice(D::MouseAndKeyboard); },
       D::MouseAndKeyboard},
      {"a new frame", [](Input& in) { in.BeginFrame(); }, D::MouseAndKeyboard},
  };
  for (const Step& step : steps) {
    step.feed(input);
    EXPECT_EQ(input.lastDevice(), step.after) << step.what;
  }
}

TEST_F(InputTest, AxesHoldTheirValueUntilSetAgain) {
  EXPECT_EQ(input.GetAxis("Horizontal"), 0.0f);
  input.SetAxis("Horizontal", -0.75f);
  // Unlike key edges and typed text, an axis value survives the start of a frame.
  input.BeginFrame();
  EXPECT_EQ(input.GetAxis("Horizontal"), -0.75f);
  EXPECT_EQ(input.GetAxis("Vertical"), 0.0f);
  input.SetAxis("Horizontal", std::numeric_limits<float>::infinity());
  // A refused value does not leave the old one in place: the axis reads 0, not -0.75.
  EXPECT_EQ(input.GetAxis("Horizontal"), 0.0f);
  EXPECT_TRUE(Log::Contains("axis 'Horizontal' set to a non-number"));
}

TEST_F(InputTest, TypedTextCollectsWithinAFrame) {
  input.FeedText("Dük");
  input.FeedText("kan");
  // Pieces are joined in the order they were fed.
  EXPECT_EQ(input.typedText(), "Dükkan");
  input.BeginFrame();
  EXPECT_EQ(input.typedText(), "");
}

TEST_F(InputTest, ScreenSizesBelowOnePixelAreRefused) {
  EXPECT_EQ(input.screenWidth(), Input::kDefaultScreenWidth);
  EXPECT_EQ(input.screenHeight(), Input::kDefaultScreenHeight);
  input.SetScreenSize(1280, 720);
  // Each pair has at least one side below 1 and is refused as a whole: 800 by -1 does not change
  // the width to 800.
  for (const auto& [w, h] : {std::pair{0, 600}, std::pair{800, -1}, std::pair{-5, 0}}) {
    input.SetScreenSize(w, h);
    EXPECT_EQ(input.screenWidth(), 1280) << w << "x" << h;
    EXPECT_EQ(input.screenHeight(), 720) << w << "x" << h;
  }
  EXPECT_TRUE(Log::Contains("screen size 0x600 refused"));
  // The smallest size that is accepted.
  input.SetScreenSize(1, 1);
  EXPECT_EQ(input.screenWidth(), 1);
}

}  // namespace
}  // namespace engine
