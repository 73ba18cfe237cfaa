// The help panel: what the keys, the mouse and the on-screen sticks do. The "?" button opens
// it; desktop play shows it while the game is paused.

#include "content/GameLevel/HudPanels.h"
#include "content/GameLevel/HudWidgets.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace content {

namespace {

using engine::Vec2;

constexpr Vec2 kCentre{0.5f, 0.5f};

constexpr const char* kControls =
    "Walk: W A S D or the arrow keys (touch: the left stick)\n"
    "Look: drag the mouse on the right half (touch: the right pad)\n"
    "Run: hold Left Shift\n"
    "Get in and out of the vehicle: E (at its door)\n"
    "Drive: W / S or Up / Down, steer with A / D; hand brake: Space; horn: H\n"
    "Tilt steering: the mouse left and right\n"
    "Pause and this help: Esc\n"
    "Fullscreen: F11 or Alt+Enter\n"
    "Screenshot: F12";

}  // namespace

void BuildHelp(HudBuilder& hud, engine::Transform& hudCanvas, engine::Transform& popupCanvas) {
  // The dimmed backdrop takes every tap, so nothing under the help moves while it is shown.
  engine::Image& backdrop =
      hud.Panel(popupCanvas, "YardimPanel", {}, engine::Color{0.0f, 0.0f, 0.0f, 0.55f});
  StretchOverParent(backdrop.gameObject());
  engine::Image& card =
      hud.Panel(backdrop.transform(), "YardimKart", {kCentre, {0.0f, 0.0f}, {1300.0f, 680.0f}});
  hud.Label(card.transform(), "YardimTitle", {{0.5f, 1.0f}, {0.0f, -40.0f}, {900.0f, 70.0f}},
            "Controls", hud_style::kTitleFont)
      .color = hud_style::kMoney;
  hud.Label(card.transform(), "YardimText", {kCentre, {0.0f, -10.0f}, {1200.0f, 440.0f}}, kControls,
            hud_style::kBodyFont, engine::TextAlignment::MiddleLeft);
  engine::Button& close =
      hud.TextButton(card.transform(), "YardimKapatBtn",
                     {{1.0f, 1.0f}, {-20.0f, -20.0f}, {90.0f, 70.0f}}, "X", hud_style::kDanger);
  SetActiveOnClick(close, backdrop.gameObject(), false);
  backdrop.gameObject().SetActive(false);

  // Under the frame-time readout, left of where the tablet opens.
  engine::Button& open =
      hud.TextButton(hudCanvas, "YardimAcBtn", {{0.0f, 1.0f}, {30.0f, -200.0f}, {80.0f, 60.0f}},
                     "?", hud_style::kButton, hud_style::kSmallFont);
  SetActiveOnClick(open, backdrop.gameObject(), true);
}

}  // namespace content
