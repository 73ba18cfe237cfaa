#pragma once

#include <string>

#include "engine/app/Application.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/input/Touch.h"
#include "engine/ui/RectTransform.h"
#include "game/Controls/Joystick.h"
#include "game/Controls/JoystickYedek.h"
#include "packages/touchstick/OnScreenStick.h"

namespace game::controlstest {

// Where the controls sit on the default 1920x1080 screen, one pixel per canvas unit.
inline constexpr engine::Vec2 kWalkStickCenter{300.0f, 300.0f};
inline constexpr engine::Vec2 kLookStickCenter{300.0f, 700.0f};
inline constexpr float kStickRadius = 100.0f;
// The look pad is 1000 pixels square, so it reaches into the left half (x 600 .. 960).
inline constexpr engine::Vec2 kPadCenter{1100.0f, 540.0f};
inline constexpr float kPadHalf = 500.0f;
inline constexpr char kFootstepClip[] = "footsteps";

// A level holding just what the touch controls touch: a floor, the walking character with a
// camera, a controller whose only job here is the footstep sound, and a canvas with the
// walking stick, the look pad stick and the right-half look pad.
class ControlsWorld {
 public:
  explicit ControlsWorld(float frameTime = 1.0f / 60.0f);

  engine::Application& app() { return app_; }
  engine::Scene& scene() { return *app_.scene(); }
  engine::Input& input() { return app_.input(); }
  void Step(int frames = 1) { app_.Step(frames); }

  Joystick& walkStick() { return Get<Joystick>("WalkStick"); }
  Joystick& lookStick() { return Get<Joystick>("LookStick"); }
  JoystickYedek& pad() { return Get<JoystickYedek>("LookPad"); }
  engine::GameObject& player() { return Object("Player"); }
  engine::GameObject& camera() { return Object("Camera"); }
  engine::AudioSource& soundSource() { return Get<engine::AudioSource>("Manager"); }
  engine::Vec2 PadKnob() { return pad().Handle->anchoredPosition(); }

  // Feeds a finger report; it reaches the controls in the next step.
  void Touch(int finger, engine::Vec2 screen, engine::TouchPhase phase) {
    input().FeedTouch(finger, screen, phase);
  }
  // Puts a finger down at `from` and slides it to `to` within one frame.
  void PressAndDrag(int finger, engine::Vec2 from, engine::Vec2 to);

 private:
  engine::GameObject& Object(const std::string& name);
  template <class T>
  T& Get(const std::string& name) {
    return *Object(name).GetComponent<T>();
  }

  engine::Application app_;
};

}  // namespace game::controlstest
