#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/platform/MouseDrag.h"

#include <initializer_list>

namespace engine {
class Application;
class GameObject;
class Input;
class Scene;
}  // namespace engine

namespace desktop {

// Keyboard and mouse play through the game's own touch path: virtual fingers on the HUD's
// sticks, fed into the input before each frame's input step, so the sticks, the walking and
// its footsteps behave exactly as under a thumb.
//
// WASD or the arrow keys hold a finger on the walking stick, pushed to its rim in the keys'
// direction. A left-button drag that starts on the right half of the screen over no control
// (or over the look pad) holds a finger on the look pad, pushed so that the view turns
// kLookDegreesPerPixel for each pixel the mouse moves (up to the pad's full push). Escape
// pauses (time scale 0, the help panel shown) and resumes; closing the help panel resumes too.
//
// The vehicle reads W, S, A, D, the arrows and Space itself. E holds a finger on the get-in
// button while it shows (at the vehicle's door) or else on the get-out button, so releasing E
// gets in or out; H holds one on the horn. Tilting the device is the mouse's place across the
// window: the "Tilt" axis runs from -1 at the left edge to 1 at the right. The wheel scrolls
// the control under the mouse that takes it (a strip of pictures), else it turns the
// "Mouse ScrollWheel" axis for the frame it turns in.
class DesktopControls {
 public:
  // Far above the ids real fingers get, and apart from touch 0, the mouse.
  static constexpr int kWalkFingerId = 9001;
  static constexpr int kLookFingerId = 9002;
  static constexpr int kDoorFingerId = 9003;
  static constexpr int kHornFingerId = 9004;
  static constexpr float kLookDegreesPerPixel = 0.25f;
  static constexpr const char* kWheelAxis = "Mouse ScrollWheel";
  static constexpr float kWheelPerNotch = 0.1f;

  // Object names the HUD gives the controls this drives.
  static constexpr const char* kWalkStick = "WalkJoystick";
  static constexpr const char* kLookPad = "joystick";
  static constexpr const char* kHelpPanel = "YardimPanel";
  static constexpr const char* kGetIn = "AracBinBtn";
  static constexpr const char* kGetOut = "AracInBtn";
  static constexpr const char* kHorn = "KornaBtn";

  // Whether a left press at `screen` (pixels, origin bottom-left) looks around instead of
  // touching: true on the right half of the screen over nothing but the look pad, unpaused.
  bool ClaimsPress(engine::Application& app, engine::Vec2 screen) const;
  // Before the frame: the pause key, then the virtual fingers for the held keys and `drag`.
  void Apply(engine::Application& app, engine::MouseDrag drag, float realDeltaSeconds);

  bool paused() const { return paused_; }

 private:
  struct Finger {
    explicit Finger(int fingerId) : id(fingerId) {}
    int id;
    bool down = false;
    engine::Vec2 position{0.0f};
    engine::Ref<engine::GameObject> stick;  // what the press landed on
  };

  void TogglePause(engine::Application& app, engine::Scene& scene);
  void Resume(engine::Application& app, engine::Scene& scene);
  void Walk(engine::Scene& scene, engine::Input& input);
  // While `key` is held, a finger on the first of `targets` showing when it went down.
  void Press(Finger& finger, const char* key, std::initializer_list<const char*> targets,
             engine::Scene& scene, engine::Input& input);
  void Tilt(engine::Input& input, engine::Vec2 mouse);
  void Wheel(engine::Scene& scene, engine::Input& input, engine::MouseDrag drag);
  void Look(engine::Application& app, engine::Scene& scene, engine::MouseDrag drag,
            float realDeltaSeconds);
  // The scene's object of that name, looked up again once the one found is gone.
  static engine::GameObject* Found(engine::Ref<engine::GameObject>& cached, engine::Scene& scene,
                                   const char* name);
  // Holds `finger` on the stick at `offset` from its centre, in units of its radius (pressing
  // first when it is not down there yet); lifts it when the stick cannot be reached.
  void Hold(Finger& finger, engine::GameObject* stick, engine::Scene& scene, engine::Input& input,
            engine::Vec2 offset);
  void Lift(Finger& finger, engine::Input& input);

  engine::Ref<engine::GameObject> walkStick_;
  engine::Ref<engine::GameObject> lookPad_;
  Finger walk_{kWalkFingerId};
  Finger look_{kLookFingerId};
  Finger door_{kDoorFingerId};
  Finger horn_{kHornFingerId};
  engine::Vec2 mouse_{-1.0f};  // where the mouse was at the last tilt fed
  bool wheelTurning_ = false;  // the wheel axis was fed a turn last frame
  bool paused_ = false;
  float scaleBeforePause_ = 1.0f;
};

}  // namespace desktop
