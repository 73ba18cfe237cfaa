// What the level says to the player: the warning banner, the welcome of the first run and the
// offer shown when money runs short.

#include <string>

#include "content/GameLevel/HudLayout.h"
#include "content/GameLevel/HudPanels.h"
#include "content/GameLevel/HudWidgets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/GameLevel/GameManager.h"
#include "game/Reklam/OdulKurallari.h"

namespace content {

namespace {

using engine::Vec2;

constexpr Vec2 kCentre{0.5f, 0.5f};
// Narrow enough to stay clear of the money badge at the top left.
constexpr float kPopupWidth = 960.0f;

// A card `height` tall, centred across the screen and standing above the touch controls, with a
// title, a message and a close button in its top-right corner; hidden.
engine::Image& Popup(HudBuilder& hud, engine::Transform& canvas, const char* name, float height,
                     const char* title, const char* message) {
  engine::Image& panel = hud.Panel(
      canvas, name, {{0.5f, 0.0f}, {0.0f, hud_layout::kSticksTop + 20.0f}, {kPopupWidth, height}});
  const std::string prefix = name;
  hud.Title(panel.transform(), prefix + "Title", title);
  hud.Label(panel.transform(), prefix + "Text", {kCentre, {0.0f, 40.0f}, {860.0f, 260.0f}}, message,
            hud_style::kBodyFont);
  hud.CloseButton(panel.transform(), prefix + "KapatBtn", panel.gameObject());
  panel.gameObject().SetActive(false);
  return panel;
}

// The close button Popup put on the card `name`: closing the offer takes the banner with it.
void HideBannerOnClose(HudBuilder& hud, const char* name) {
  const std::string close = std::string(name) + "KapatBtn";
  if (engine::GameObject* button = hud.scene().Find(close, true)) {
    HideBannerOnClick(hud, *button->GetComponent<engine::Button>());
  }
}

// The button at the bottom of an offer's card that plays the advertisement for `hangiOdul`;
// a card that shows the reward stays open under the advertisement.
engine::Button& WatchButton(HudBuilder& hud, engine::Image& card, const char* name,
                            const char* caption, int hangiOdul, bool closesCard) {
  engine::Button& watch =
      hud.TextButton(card.transform(), name, {{0.5f, 0.0f}, {0.0f, 40.0f}, {560.0f, 100.0f}},
                     caption, hud_style::kConfirm);
  OfferRewardedAd(hud, watch, hangiOdul);
  if (closesCard) SetActiveOnClick(watch, card.gameObject(), false);
  return watch;
}

void BuildWelcome(HudBuilder& hud, engine::Transform& canvas) {
  engine::Image& welcome =
      Popup(hud, canvas, "KarsilamaPanel", 500.0f, "Welcome to your store!",
            "Buy shelves and a cash register on the tablet,\norder goods, fill the shelves and "
            "open the shop.");
  // The game shows it on the first run only.
  hud.manager().KarsilamaPanel = engine::Ref<engine::GameObject>(welcome.gameObject());
  engine::GameObject* viewer = hud.tutorialViewer();
  if (!viewer) return;
  engine::Button& tutorial = hud.TextButton(welcome.transform(), "KarsilamaTutoBtn",
                                            {{0.5f, 0.0f}, {0.0f, 40.0f}, {360.0f, 100.0f}},
                                            "How to play", hud_style::kConfirm);
  tutorial.onClick.AddCall(hud.manager(), "TutoimgAc", 0);
  SetActiveOnClick(tutorial, welcome.gameObject(), false);
  SetActiveOnClick(tutorial, *viewer, true);
}

void BuildMoneyOffer(HudBuilder& hud, engine::Transform& canvas) {
  engine::Image& offer = Popup(hud, canvas, "ReklamPanel", 460.0f, "Not enough money",
                               "Watch an advertisement to earn more money.");
  WatchButton(hud, offer, "ReklamPanelIzleBtn", "Watch an ad: +4,000", game::odul::Para, true);
  HideBannerOnClose(hud, "ReklamPanel");
  hud.manager().ReklamPanel = engine::Ref<engine::GameObject>(offer.gameObject());
}

// The courier task's pay, the money it comes to, and the bonus an advertisement would add.
void BuildCourierResult(HudBuilder& hud, engine::Transform& canvas) {
  game::GameManager& manager = hud.manager();
  engine::Image& panel =
      Popup(hud, canvas, "KargoPanel", 660.0f, "Delivery done!", "The courier task paid 250.");
  engine::Transform& at = panel.transform();
  engine::Text& money =
      hud.Label(at, "KargoTotalParaText", {kCentre, {0.0f, -90.0f}, {600.0f, 70.0f}}, "0",
                hud_style::kTitleFont);
  money.color = hud_style::kMoney;
  hud.Label(at, "KargoReklamTitle", {{0.5f, 0.0f}, {-90.0f, 160.0f}, {480.0f, 70.0f}},
            "Bonus for an advertisement:", hud_style::kBodyFont,
            engine::TextAlignment::MiddleRight);
  engine::Text& bonus =
      hud.Label(at, "KargoReklamText", {{0.5f, 0.0f}, {275.0f, 160.0f}, {200.0f, 70.0f}}, "4.000",
                hud_style::kTitleFont, engine::TextAlignment::MiddleLeft);
  bonus.color = hud_style::kMoney;
  engine::Button& watch = WatchButton(hud, panel, "KargoReklamIzleBtn", "Watch an ad for the bonus",
                                      game::odul::Kargo, false);
  HideWatchOnceTaken(panel.gameObject(), bonus, watch);
  HideBannerOnClose(hud, "KargoPanel");
  manager.KargoPanel = engine::Ref<engine::GameObject>(panel.gameObject());
  manager.KargoTotalParaText = engine::Ref<engine::Text>(money);
  manager.KargoReklamText = engine::Ref<engine::Text>(bonus);
}

}  // namespace

void BuildWarningBanner(HudBuilder& hud, engine::Transform& canvas) {
  engine::Image& banner = hud.Panel(
      canvas, "UyariPanel", {{0.5f, 1.0f}, {0.0f, -20.0f}, {900.0f, 90.0f}}, hud_style::kWarning);
  // A warning must not swallow the tap meant for the button under it.
  banner.raycastTarget = false;
  engine::Text& text = hud.Label(banner.transform(), "UyariText", {}, "", hud_style::kBodyFont);
  StretchOverParent(text.gameObject(), 10.0f);
  banner.gameObject().SetActive(false);
  hud.manager().UyariPanel = engine::Ref<engine::GameObject>(banner.gameObject());
  hud.manager().UyariText = engine::Ref<engine::Text>(text);
}

void BuildPopups(HudBuilder& hud, engine::Transform& canvas) {
  BuildWelcome(hud, canvas);
  BuildMoneyOffer(hud, canvas);
  BuildCourierResult(hud, canvas);
}

}  // namespace content
