// The on-foot touch controls: the walking stick on the left, the look pad on the right, seen
// only while a touch screen is in use.

#include "content/GameLevel/HudLayout.h"
#include "content/GameLevel/HudPanels.h"
#include "content/GameLevel/HudWidgets.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/Controls/Joystick.h"
#include "game/GameLevel/GameManager.h"
#include "packages/touchstick/OnScreenStick.h"

namespace content {

namespace {

using engine::Vec2;

// A pad with its knob as its first child; the stick and the control reading it share the
// pad's object, so the control hears the pad's press and release.
game::Joystick& BuildStick(HudBuilder& hud, engine::Transform& canvas, std::string name,
                           const HudPlace& place, float knobSize, bool lookPad) {
  engine::Image& pad = hud.Panel(canvas, name, place, engine::Color{0.2f, 0.24f, 0.3f, 0.35f});
  hud.Panel(pad.transform(), name + "Knob", {{0.5f, 0.5f}, {0.0f, 0.0f}, {knobSize, knobSize}},
            engine::Color{1.0f, 1.0f, 1.0f, 0.6f})
      .raycastTarget = false;
  auto& stick = pad.gameObject().AddComponent<touchstick::OnScreenStick>();
  // On a desktop the keys and the mouse drive the sticks unseen; they show once a finger does.
  stick.showOnlyForTouch = true;
  auto& control = pad.gameObject().AddComponent<game::Joystick>();
  control.KameraMode = lookPad;
  control.ControlJoystick = engine::Ref<touchstick::OnScreenStick>(stick);
  const game::GameManager& manager = hud.manager();
  if (!manager.PlayerAktif.empty()) control.player = manager.PlayerAktif[0];
  return control;
}

}  // namespace

void BuildTouchControls(HudBuilder& hud, engine::Transform& canvas) {
  BuildStick(hud, canvas, "WalkJoystick", {{0.0f, 0.0f}, {80.0f, 80.0f}, {300.0f, 300.0f}}, 120.0f,
             false);
  // The look pad is the one the rules turn (named after the manager's field).
  constexpr float kEdge = 40.0f;
  constexpr float kLookLeft = hud_layout::kBetweenSticksRight + 20.0f;
  game::Joystick& look = BuildStick(
      hud, canvas, "joystick",
      {{1.0f, 0.0f}, {-kEdge, kEdge}, {0.0f, hud_layout::kSticksTop - kEdge}}, 140.0f, true);
  // Its width reaches from the strip between the sticks to the right edge: on a narrower
  // screen it narrows instead of reaching under the panels there.
  auto& box = engine::RectTransform::Require(look.gameObject());
  box.SetAnchors({0.0f, 0.0f}, {1.0f, 0.0f});
  box.SetSizeDelta({-(kLookLeft + kEdge), box.sizeDelta().y});
  hud.manager().joystick = engine::Ref<game::Joystick>(look);
}

}  // namespace content
