#include "tools/window/DesktopControls.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/time/Clock.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiEventSystem.h"
#include "game/Controls/Joystick.h"
#include "packages/touchstick/OnScreenStick.h"
#include "packages/touchstick/ScreenGeometry.h"
#include "packages/vehicle/DriveInput.h"

namespace desktop {

namespace {

using engine::Vec2;

// The keys and the mouse hold these fingers: they put no touch screen in use.
constexpr engine::TouchSource kEmulated = engine::TouchSource::Emulated;

bool IsWithin(const engine::GameObject* hit, const engine::GameObject& root) {
  for (const engine::Transform* t = hit ? &hit->transform() : nullptr; t; t = t->parent()) {
    if (&t->gameObject() == &root) return true;
  }
  return false;
}

// A finger put down at `point` lands on the stick: nothing on screen lies over it there.
bool LandsOn(const engine::Scene& scene, const engine::GameObject& stick, Vec2 point) {
  const auto* ui = scene.FindSystem<engine::UiEventSystem>();
  return ui && stick.activeInHierarchy() && IsWithin(ui->Raycast(point), stick);
}

struct Pad {
  Vec2 centre;
  float radius;
};

// The stick's centre and radius in screen pixels, as the stick itself measures them.
std::optional<Pad> PadOf(const engine::GameObject& stick) {
  const auto* box = stick.GetComponent<engine::RectTransform>();
  if (!box) return std::nullopt;
  const Vec2 size = touchstick::ScreenSizeOf(*box);
  const float radius = 0.5f * std::min(size.x, size.y);
  if (!(radius > 0.0f)) return std::nullopt;
  return Pad{touchstick::ScreenCenterOf(*box), radius};
}

Vec2 KeyDirection(const engine::Input& input) {
  const auto held = [&](const char* key, const char* arrow) {
    return input.GetKey(key) || input.GetKey(arrow) ? 1.0f : 0.0f;
  };
  const Vec2 direction(held("d", "right") - held("a", "left"), held("w", "up") - held("s", "down"));
  return direction == Vec2(0.0f) ? direction : glm::normalize(direction);
}

// Where a finger must sit, in radii from the centre, for the stick to read `push`: the
// stick's dead-zone curve run backwards.
Vec2 OffsetFor(Vec2 push, float deadZone) {
  const float length = glm::length(push);
  if (!(length > 0.0f)) return Vec2(0.0f);
  const float dead = std::isfinite(deadZone)
                         ? std::clamp(deadZone, 0.0f, touchstick::OnScreenStick::kMaxDeadZone)
                         : 0.0f;
  return push / length * (dead + std::min(length, 1.0f) * (1.0f - dead));
}

}  // namespace

bool DesktopControls::ClaimsPress(engine::Application& app, Vec2 screen) const {
  const engine::Scene* scene = app.scene();
  if (paused_ || !scene) return false;
  if (screen.x < 0.5f * static_cast<float>(app.input().screenWidth())) return false;
  // A scene without a look pad (the garage) takes every drag as a touch.
  const engine::GameObject* pad = scene->Find(kLookPad, true);
  if (!pad) return false;
  const auto* ui = scene->FindSystem<engine::UiEventSystem>();
  const engine::GameObject* hit = ui ? ui->Raycast(screen) : nullptr;
  return !hit || IsWithin(hit, *pad);
}

void DesktopControls::Apply(engine::Application& app, engine::MouseDrag drag,
                            float realDeltaSeconds) {
  engine::Scene* scene = app.scene();
  if (!scene) return;
  engine::Input& input = app.input();
  if (input.GetKeyDown("escape")) {
    TogglePause(app, *scene);
  } else if (paused_) {
    // The help panel's own close button ends the pause as Escape would.
    const engine::GameObject* panel = scene->Find(kHelpPanel, true);
    if (panel && !panel->activeInHierarchy()) Resume(app, *scene);
  }
  Walk(*scene, input);
  Look(app, *scene, drag, realDeltaSeconds);
  Press(door_, "e", {kGetIn, kGetOut}, *scene, input);
  Press(horn_, "h", {kHorn}, *scene, input);
  Tilt(input, drag.position);
  Wheel(*scene, input, drag);
}

void DesktopControls::Wheel(engine::Scene& scene, engine::Input& input, engine::MouseDrag drag) {
  // A list or strip under the mouse takes the turn; elsewhere it is the game's axis.
  float notches = drag.wheel;
  auto* ui = scene.FindSystem<engine::UiEventSystem>();
  if (notches != 0.0f && ui && ui->Scroll(drag.position, notches)) notches = 0.0f;
  // A frame's turn, then back to rest; a script's own value stands while the wheel is still.
  if (notches == 0.0f && !wheelTurning_) return;
  input.SetAxis(kWheelAxis, notches * kWheelPerNotch);
  wheelTurning_ = notches != 0.0f;
}

void DesktopControls::Press(Finger& finger, const char* key,
                            std::initializer_list<const char*> targets, engine::Scene& scene,
                            engine::Input& input) {
  if (paused_ || !input.GetKey(key)) {
    Lift(finger, input);
    return;
  }
  engine::GameObject* target = finger.stick.get();
  if (input.GetKeyDown(key) || !target) {
    target = nullptr;
    for (const char* name : targets) {
      engine::GameObject* shown = scene.Find(name);
      if (shown && shown->activeInHierarchy()) {
        target = shown;
        break;
      }
    }
  }
  Hold(finger, target, scene, input, Vec2(0.0f));
}

void DesktopControls::Tilt(engine::Input& input, Vec2 mouse) {
  if (mouse == mouse_) return;  // a script's own tilt stands until the mouse moves
  mouse_ = mouse;
  const float width = static_cast<float>(input.screenWidth());
  input.SetAxis(vehicle::kTiltAxis, std::clamp(2.0f * mouse.x / width - 1.0f, -1.0f, 1.0f));
}

void DesktopControls::TogglePause(engine::Application& app, engine::Scene& scene) {
  if (paused_) {
    Resume(app, scene);
    return;
  }
  // Without a help panel to say so (the garage), a pause would only look like a freeze.
  engine::GameObject* panel = scene.Find(kHelpPanel, true);
  if (!panel) return;
  paused_ = true;
  scaleBeforePause_ = app.clock().timeScale();
  app.clock().SetTimeScale(0.0f);
  panel->SetActive(true);
}

void DesktopControls::Resume(engine::Application& app, engine::Scene& scene) {
  paused_ = false;
  app.clock().SetTimeScale(scaleBeforePause_);
  if (engine::GameObject* panel = scene.Find(kHelpPanel, true)) panel->SetActive(false);
}

void DesktopControls::Walk(engine::Scene& scene, engine::Input& input) {
  const Vec2 direction = paused_ ? Vec2(0.0f) : KeyDirection(input);
  if (direction == Vec2(0.0f)) {
    Lift(walk_, input);
    return;
  }
  Hold(walk_, Found(walkStick_, scene, kWalkStick), scene, input, direction);
}

void DesktopControls::Look(engine::Application& app, engine::Scene& scene, engine::MouseDrag drag,
                           float realDeltaSeconds) {
  engine::GameObject* pad = paused_ || !drag.held ? nullptr : Found(lookPad_, scene, kLookPad);
  if (!pad) {
    Lift(look_, app.input());
    return;
  }
  // The pad turns the view by its push times the look speed times the frame's game time.
  const auto* control = pad->GetComponent<game::Joystick>();
  const auto* stick = pad->GetComponent<touchstick::OnScreenStick>();
  const float frameTime =
      std::clamp(realDeltaSeconds, 0.0f, engine::Clock::kMaxDeltaTime) * app.clock().timeScale();
  const float fullPushDegrees = control ? control->mouseSensitivity * frameTime : 0.0f;
  const Vec2 push =
      fullPushDegrees > 0.0f ? drag.delta * (kLookDegreesPerPixel / fullPushDegrees) : Vec2(0.0f);
  Hold(look_, pad, scene, app.input(), OffsetFor(push, stick ? stick->deadZone : 0.0f));
}

engine::GameObject* DesktopControls::Found(engine::Ref<engine::GameObject>& cached,
                                           engine::Scene& scene, const char* name) {
  // Hidden ones too: a hidden stick lets go of its finger.
  if (!cached) cached = engine::Ref<engine::GameObject>(scene.Find(name, true));
  return cached.get();
}

void DesktopControls::Hold(Finger& finger, engine::GameObject* stick, engine::Scene& scene,
                           engine::Input& input, Vec2 offset) {
  const std::optional<Pad> pad = stick ? PadOf(*stick) : std::nullopt;
  // A stick gone (another scene) or hidden (in the vehicle) lets go of the finger.
  if (!pad || !stick->activeInHierarchy()) {
    Lift(finger, input);
    return;
  }
  if (finger.down && finger.stick.get() != stick) Lift(finger, input);
  if (!finger.down) {
    // A panel over the stick takes the press a thumb would give it: leave it alone.
    if (!LandsOn(scene, *stick, pad->centre)) return;
    finger.down = true;
    finger.stick = engine::Ref<engine::GameObject>(stick);
    finger.position = pad->centre;
    input.FeedTouch(finger.id, finger.position, engine::TouchPhase::Began, kEmulated);
  }
  const Vec2 position = pad->centre + offset * pad->radius;
  if (position == finger.position) return;
  finger.position = position;
  input.FeedTouch(finger.id, position, engine::TouchPhase::Moved, kEmulated);
}

void DesktopControls::Lift(Finger& finger, engine::Input& input) {
  if (!finger.down) return;
  finger.down = false;
  finger.stick = {};
  input.FeedTouch(finger.id, finger.position, engine::TouchPhase::Ended, kEmulated);
}

}  // namespace desktop
