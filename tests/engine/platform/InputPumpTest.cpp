/*
 * Checks how InputPump turns SDL events into the touches, pointer actions, keys and text of an
 * Input. Tests build bare SDL events, feed them through the pump and read the Input back.
 * Input.BeginFrame() separates frames: until it is called, presses, releases and pointer actions
 * add up, so tests call it where earlier events must not count. A press accepted by the mouse
 * claim takes another path and is read with TakeMouseDrag().
 */
#include "engine/platform/InputPump.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

#include "engine/input/Input.h"

namespace engine {
namespace {

// A window of 640 x 360 screen units on a drawable twice as dense, as on a high-density
// display: every position must come out in drawable pixels with y up.
constexpr PixelSize kWindow{640, 360};
constexpr PixelSize kDrawable{1280, 720};

// The event starts zeroed, so its source is an ordinary mouse and not the id SDL gives to mouse
// events made from touches.
SDL_Event MouseButton(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
  SDL_Event e{};
  e.type = type;
  e.button.button = button;
  e.button.x = x;
  e.button.y = y;
  return e;
}

SDL_Event MouseMotion(int x, int y, int dx, int dy) {
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.x = x;
  e.motion.y = y;
  e.motion.xrel = dx;
  e.motion.yrel = dy;
  return e;
}

// SDL gives finger positions as fractions of the window from 0 to 1, with y down, unlike the
// window units of the mouse.
SDL_Event FingerEvent(Uint32 type, SDL_FingerID finger, float x, float y) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.touchId = 7;
  e.tfinger.fingerId = finger;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

SDL_Event KeyEvent(Uint32 type, SDL_Scancode scancode, bool repeat = false) {
  SDL_Event e{};
  e.type = type;
  e.key.keysym.scancode = scancode;
  e.key.repeat = repeat ? 1 : 0;
  return e;
}

SDL_Event WindowEvent(Uint8 event) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = event;
  return e;
}

class InputPumpTest : public ::testing::Test {
 protected:
  // The viewport comes before any event, as positions are scaled and flipped by it.
  InputPumpTest() { pump.SetViewport(kWindow, kDrawable, input); }

  // Starts no new frame, so events from several calls in a row belong to the same one.
  void Feed(std::initializer_list<SDL_Event> events) {
    for (const SDL_Event& e : events) pump.Handle(e, input);
  }
  std::vector<PointerAction> Actions() const {
    std::vector<PointerAction> actions;
    for (const PointerInput& p : input.pointerInputs()) actions.push_back(p.action);
    return actions;
  }
  // Points into the input's own list, or is null if no touch has that id. The tests look a touch
  // up again after feeding more events.
  const Touch* TouchOf(int fingerId) const {
    for (const Touch& t : input.touches()) {
      if (t.fingerId == fingerId) return &t;
    }
    return nullptr;
  }

  Input input;
  InputPump pump;
};

TEST_F(InputPumpTest, ScreenSizeIsTheDrawableSize) {
  EXPECT_EQ(input.screenWidth(), 1280);
  EXPECT_EQ(input.screenHeight(), 720);
  pump.SetViewport({0, 0}, {0, 0}, input);  // a minimised window reports nothing useful
  EXPECT_EQ(input.screenWidth(), 1280);
}

TEST_F(InputPumpTest, LeftMouseButtonIsTouchZeroWithTheOriginBottomLeft) {
  Feed({MouseButton(SDL_MOUSEBUTTONDOWN, 100, 50), MouseMotion(110, 60, 10, 10)});
  const Touch* touch = TouchOf(InputPump::kMouseFingerId);
  ASSERT_NE(touch, nullptr);
  EXPECT_EQ(touch->phase, TouchPhase::Began);
  // Twice the density and y flipped: x is 110 * 2 = 220 and y is 720 - 60 * 2 = 600. Press and
  // move fall in one frame, so the phase is still Began while the position is already the latest.
  EXPECT_EQ(touch->position, Vec2(220.0f, 600.0f));
  EXPECT_EQ(touch->deltaPosition, Vec2(20.0f, -20.0f));
  Feed({MouseButton(SDL_MOUSEBUTTONUP, 110, 60)});
  EXPECT_EQ(Actions(), (std::vector<PointerAction>{PointerAction::Down, PointerAction::Drag,
                                                   PointerAction::Up}));
  // Each pointer action keeps the position it happened at. The press at (100, 50) stays at (200,
  // 620) after the later move.
  EXPECT_EQ(input.pointerInputs().front().position, Vec2(200.0f, 620.0f));

  // Moving with the button up touches nothing.
  input.BeginFrame();
  Feed({MouseMotion(300, 300, 5, 5)});
  EXPECT_EQ(input.touchCount(), 0);
}

TEST_F(InputPumpTest, OtherButtonsAndTheMouseCopiesOfTouchesAreIgnored) {
  SDL_Event fromTouch = MouseButton(SDL_MOUSEBUTTONDOWN, 10, 10);
  // SDL marks the mouse events it makes from touches with this id. Taking them as well would count
  // each finger twice.
  fromTouch.button.which = SDL_TOUCH_MOUSEID;
  Feed({MouseButton(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_BUTTON_RIGHT),
        MouseButton(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_BUTTON_MIDDLE), fromTouch});
  EXPECT_EQ(input.touchCount(), 0);
  EXPECT_TRUE(input.pointerInputs().empty());
}

TEST_F(InputPumpTest, FingersAreTouchesOfTheirOwnBesideTheMouse) {
  Feed({MouseButton(SDL_MOUSEBUTTONDOWN, 10, 10), FingerEvent(SDL_FINGERDOWN, 100, 0.25f, 0.25f),
        FingerEvent(SDL_FINGERDOWN, 200, 0.5f, 1.0f)});
  ASSERT_EQ(input.touchCount(), 3);
  ASSERT_NE(TouchOf(1), nullptr);
  ASSERT_NE(TouchOf(2), nullptr);
  // Fractions of the drawable: 0.25 * 1280 = 320, and 720 - 0.25 * 720 = 540.
  EXPECT_EQ(TouchOf(1)->position, Vec2(320.0f, 540.0f));
  EXPECT_EQ(TouchOf(2)->position, Vec2(640.0f, 0.0f));

  Feed({FingerEvent(SDL_FINGERMOTION, 200, 0.5f, 0.5f)});
  EXPECT_EQ(TouchOf(2)->deltaPosition, Vec2(0.0f, 360.0f));

  // A lifted finger's id goes to the next finger down, so ids stay small.
  Feed({FingerEvent(SDL_FINGERUP, 100, 0.25f, 0.25f)});
  // The ended touch keeps its id until the next frame begins. Only then can finger 300 take over
  // id 1.
  EXPECT_EQ(TouchOf(1)->phase, TouchPhase::Ended);
  input.BeginFrame();
  Feed({FingerEvent(SDL_FINGERDOWN, 300, 0.1f, 0.1f)});
  ASSERT_NE(TouchOf(1), nullptr);
  EXPECT_EQ(TouchOf(1)->phase, TouchPhase::Began);
  EXPECT_EQ(TouchOf(2)->phase, TouchPhase::Stationary);
  EXPECT_EQ(TouchOf(InputPump::kMouseFingerId)->phase, TouchPhase::Stationary);

  // A release of a finger never seen down changes nothing.
  Feed({FingerEvent(SDL_FINGERUP, 999, 0.5f, 0.5f)});
  EXPECT_EQ(input.touchCount(), 3);
}

// Which device each event puts in use: the mouse's copies of touches are the finger's.
TEST_F(InputPumpTest, MouseAndKeysAndFingersTellWhichDeviceIsInUse) {
  SDL_Event touchCopy = MouseMotion(50, 50, 1, 1);
  touchCopy.motion.which = SDL_TOUCH_MOUSEID;
  pump.SetMouseClaim([](Vec2 screen) { return screen.x >= 640.0f; });
  // The steps build on each other, so their order matters. A key release after a touch and a
  // finger release after a key press must each leave the device as it was, which shows only
  // because the step before set the other one.
  const std::vector<std::pair<SDL_Event, InputDevice>> steps = {
      {FingerEvent(SDL_FINGERDOWN, 1, 0.5f, 0.5f), InputDevice::Touchscreen},
      {touchCopy, InputDevice::Touchscreen},
      {KeyEvent(SDL_KEYUP, SDL_SCANCODE_W), InputDevice::Touchscreen},
      {MouseMotion(10, 10, 1, 0), InputDevice::MouseAndKeyboard},
      {FingerEvent(SDL_FINGERMOTION, 1, 0.6f, 0.5f), InputDevice::Touchscreen},
      {KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_W), InputDevice::MouseAndKeyboard},
      {FingerEvent(SDL_FINGERUP, 1, 0.6f, 0.5f), InputDevice::MouseAndKeyboard},
      {FingerEvent(SDL_FINGERDOWN, 2, 0.1f, 0.1f), InputDevice::Touchscreen},
      {MouseButton(SDL_MOUSEBUTTONDOWN, 600, 100), InputDevice::MouseAndKeyboard},  // claimed
  };
  int index = 0;
  for (const auto& [event, device] : steps) {
    Feed({event});
    EXPECT_EQ(input.lastDevice(), device) << "event " << index++;
  }
}

TEST_F(InputPumpTest, KeysGetTheNamesInputUses) {
  const std::vector<std::pair<SDL_Scancode, const char*>> keys = {
      {SDL_SCANCODE_W, "w"},
      {SDL_SCANCODE_A, "a"},
      {SDL_SCANCODE_S, "s"},
      {SDL_SCANCODE_D, "d"},
      {SDL_SCANCODE_UP, "up"},
      {SDL_SCANCODE_DOWN, "down"},
      {SDL_SCANCODE_LEFT, "left"},
      {SDL_SCANCODE_RIGHT, "right"},
      {SDL_SCANCODE_LSHIFT, "left shift"},
      {SDL_SCANCODE_ESCAPE, "escape"},
      {SDL_SCANCODE_BACKSPACE, "backspace"},
      {SDL_SCANCODE_RETURN, "return"},
      {SDL_SCANCODE_KP_ENTER, "keypad enter"},
      {SDL_SCANCODE_F11, "f11"},
      {SDL_SCANCODE_F12, "f12"},
  };
  // Press and release share a frame here, so GetKeyUp must answer for the release while GetKey
  // already tells that nothing is held.
  for (const auto& [scancode, name] : keys) {
    Feed({KeyEvent(SDL_KEYDOWN, scancode)});
    EXPECT_TRUE(input.GetKeyDown(name)) << name;
    EXPECT_TRUE(input.GetKey(name)) << name;
    Feed({KeyEvent(SDL_KEYUP, scancode)});
    EXPECT_TRUE(input.GetKeyUp(name)) << name;
    EXPECT_FALSE(input.GetKey(name)) << name;
  }
}

TEST_F(InputPumpTest, AHeldKeyRepeatingIsNoNewPress) {
  Feed({KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_W)});
  // Ends the frame of the real press. Without it GetKeyDown would still be true from that press,
  // whatever the repeat did.
  input.BeginFrame();
  Feed({KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_W, true)});
  EXPECT_TRUE(input.GetKey("w"));
  EXPECT_FALSE(input.GetKeyDown("w"));
}

TEST_F(InputPumpTest, TypedTextGoesToTheInput) {
  SDL_Event e{};
  e.type = SDL_TEXTINPUT;
  SDL_strlcpy(e.text.text, "ş1", sizeof e.text.text);
  Feed({e});
  e.type = SDL_TEXTINPUT;
  SDL_strlcpy(e.text.text, "a", sizeof e.text.text);
  Feed({e});
  // Texts of one frame are joined in the order they came, and SDL hands them over as UTF-8.
  EXPECT_EQ(input.typedText(), "ş1a");
}

TEST_F(InputPumpTest, LosingFocusLiftsEverythingThePumpPutDown) {
  Feed({MouseButton(SDL_MOUSEBUTTONDOWN, 10, 10), FingerEvent(SDL_FINGERDOWN, 5, 0.5f, 0.5f),
        KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_W), KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_LSHIFT)});
  // Clears the two presses from the pointer actions, so that the list checked below holds only
  // what losing focus adds: one Cancel for the mouse and one for the finger. They are cancelled
  // and not released, so no Up is seen.
  input.BeginFrame();
  Feed({WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST)});
  EXPECT_FALSE(input.GetKey("w"));
  EXPECT_FALSE(input.GetKey("left shift"));
  EXPECT_EQ(Actions(), (std::vector<PointerAction>{PointerAction::Cancel, PointerAction::Cancel}));
  for (const Touch& t : input.touches()) EXPECT_EQ(t.phase, TouchPhase::Canceled);

  // The releases that come after focus returns find nothing down.
  input.BeginFrame();
  Feed({MouseButton(SDL_MOUSEBUTTONUP, 10, 10), FingerEvent(SDL_FINGERUP, 5, 0.5f, 0.5f)});
  EXPECT_TRUE(input.pointerInputs().empty());
}

TEST_F(InputPumpTest, AClaimedPressDragsOutsideTheTouchPath) {
  std::vector<Vec2> asked;
  pump.SetMouseClaim([&](Vec2 screen) {
    asked.push_back(screen);
    return screen.x >= 640.0f;
  });
  Feed({MouseButton(SDL_MOUSEBUTTONDOWN, 400, 100), MouseMotion(410, 95, 10, -5),
        MouseMotion(420, 90, 10, -5)});
  // The claim is asked once, at the press and not at the moves, and in drawable pixels: 400 * 2 =
  // 800 and 720 - 100 * 2 = 520.
  EXPECT_EQ(asked, std::vector<Vec2>{Vec2(800.0f, 520.0f)});
  EXPECT_EQ(input.touchCount(), 0);
  MouseDrag drag = pump.TakeMouseDrag();
  EXPECT_TRUE(drag.held);
  // Two moves of (10, -5) add up to (20, -10), which is (40, 20) after doubling and flipping y.
  // Taking the drag resets its delta, so the next call returns zero.
  EXPECT_EQ(drag.delta, Vec2(40.0f, 20.0f));  // drawable pixels, y up
  EXPECT_EQ(pump.TakeMouseDrag().delta, Vec2(0.0f));

  Feed({MouseButton(SDL_MOUSEBUTTONUP, 420, 90)});
  drag = pump.TakeMouseDrag();
  EXPECT_FALSE(drag.held);
  EXPECT_EQ(input.touchCount(), 0);

  // A press the claim turns down is an ordinary touch.
  Feed({MouseButton(SDL_MOUSEBUTTONDOWN, 100, 100)});
  // The press is at 100 * 2 = 200, left of the claim's limit of 640, so it becomes a touch and no
  // drag is held.
  EXPECT_EQ(input.touchCount(), 1);
  EXPECT_FALSE(pump.TakeMouseDrag().held);
}

}  // namespace
}  // namespace engine
