// The help panel: what the keys, the mouse and the on-screen sticks do. The "?" button opens
// it; desktop play shows it while the game is paused.

#include "content/GameLevel/HudLayout.h"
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
    "Use a button: click it (touch: tap it)\n"
    "Get in and out of the vehicle: E (at its door)\n"
    "Drive: W / S or Up / Down, steer with A / D; hand brake: Space; horn: H\n"
    "Tilt steering: the mouse left and right\n"
    "Pause and this help: Esc\n"
    "Fullscreen: F11 or Alt+Enter\n"
    "Screenshot: F12";

}  // namespace

engine::GameObject& BuildHelp(HudBuilder& hud, engine::Transform& hudCanvas,
                              engine::Transform& popupCanvas) {
  // The dimmed backdrop takes every tap, so nothing under the help moves while it is shown.
  engine::Image& backdrop = hud.Panel(popupCanvas, "YardimPanel", {}, hud_style::kDimmer);
  StretchOverParent(backdrop.gameObject());
  engine::Image& card =
      hud.Panel(backdrop.transform(), "YardimKart", {kCentre, {0.0f, 0.0f}, {1300.0f, 560.0f}});
  hud.Title(card.transform(), "YardimTitle", "Controls");
  hud.Label(card.transform(), "YardimText", {kCentre, {0.0f, -30.0f}, {1200.0f, 400.0f}}, kControls,
            hud_style::kBodyFont, engine::TextAlignment::MiddleLeft);
  hud.CloseButton(card.transform(), "YardimKapatBtn", backdrop.gameObject());
  backdrop.gameObject().SetActive(false);

  // Under the money badge, a thumb's size like the HUD's other buttons.
  engine::Button& open =
      hud.TextButton(hudCanvas, "YardimAcBtn",
                     {{0.0f, 1.0f}, {hud_layout::kLeftColumnLeft, -140.0f}, {110.0f, 110.0f}}, "?",
                     hud_style::kButton, hud_style::kTitleFont);
  SetActiveOnClick(open, backdrop.gameObject(), true);
  return backdrop.gameObject();
}

}  // namespace content
