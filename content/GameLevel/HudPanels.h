#pragma once

// The parts BuildHud puts on the level's canvases, bottom to top in the order listed; each
// file Hud<Part>.cpp builds one and points the manager's fields at what it made.

namespace engine {
class Button;
class GameObject;
class Text;
class Transform;
}  // namespace engine

namespace content {

class HudBuilder;
struct HudPlace;

// The walking stick and the look pad, below every panel so a panel over them takes the tap.
void BuildTouchControls(HudBuilder& hud, engine::Transform& canvas);
// The get-in button, and the pedals, steering, horn and driver's buttons shown while driving
// (HudDriving.cpp).
void BuildDrivingControls(HudBuilder& hud, engine::Transform& canvas);
// The round fuel gauge on the driving controls (HudFuel.cpp).
void BuildFuelGauge(HudBuilder& hud, engine::Transform& drivingPanel);
// A fuel station's payment card on the HUD, and the out-of-fuel panel on the popup canvas,
// under the money offer its advertisement button opens (HudFuel.cpp).
void BuildFuelPanels(HudBuilder& hud, engine::Transform& hudCanvas, engine::Transform& popupCanvas);
// Money, frame time, the minimap with the store markers, the tablet and shop-sign buttons.
void BuildStatusBar(HudBuilder& hud, engine::Transform& canvas);
// The minimap with its markers, the courier task's target and route, and its legend
// (HudMinimap.cpp).
void BuildMinimap(HudBuilder& hud, engine::Transform& canvas);
// The "?" button beside the status bar, and the help panel it opens, listing the controls, on
// the popup canvas; returns the panel, which BuildHud lays over every popup.
engine::GameObject& BuildHelp(HudBuilder& hud, engine::Transform& hudCanvas,
                              engine::Transform& popupCanvas);
// The edit prompt next to a placed object and the placement controls.
void BuildPlacementPanels(HudBuilder& hud, engine::Transform& canvas);
// The stock list and the stock and register controls shown while a shelf is arranged.
void BuildShelfPanels(HudBuilder& hud, engine::Transform& canvas);
// The register's take-payment button in the scan button's place on `registerPanel`, the card
// terminal and the cash panel; `close` ends the arranging and puts them away (HudRegister.cpp).
void BuildPaymentControls(HudBuilder& hud, engine::Transform& canvas,
                          engine::Transform& registerPanel, const HudPlace& scanCell,
                          engine::Button& close);
// The tablet: build menu, order page, advertising, settings and sale prices.
void BuildTablet(HudBuilder& hud, engine::Transform& canvas);
// Tablet pages, each filling `page`.
void BuildBuildMenu(HudBuilder& hud, engine::Transform& page);
void BuildOrderMenu(HudBuilder& hud, engine::Transform& page);
// The order page's right-hand side: the quantity stepper, the invoice, its total and box count,
// the place-order button, and the order warning over the page.
void BuildInvoice(HudBuilder& hud, engine::Transform& page);
void BuildAdsPage(HudBuilder& hud, engine::Transform& page);
void BuildSettingsPage(HudBuilder& hud, engine::Transform& page);
void BuildPricesPage(HudBuilder& hud, engine::Transform& page);
// What a tab does besides showing its page.
void BindPricesTab(HudBuilder& hud, engine::Button& tab);
// The staff page: hiring and dismissing cashiers and the shelf stocker (HudEmployees.cpp).
void BuildEmployeesPage(HudBuilder& hud, engine::Transform& page);
void BindEmployeesTab(HudBuilder& hud, engine::Button& tab);
// The buttons putting employees to work, over the register and stock controls; after
// BuildShelfPanels (HudEmployees.cpp).
void BuildStaffControls(HudBuilder& hud);

// The cargo controls: the delivery countdown, the collect button, the wholesaler button and the
// courier task's button.
void BuildCargoControls(HudBuilder& hud, engine::Transform& canvas);
// The warning banner, over the tablet but catching no taps.
void BuildWarningBanner(HudBuilder& hud, engine::Transform& canvas);

// On the popup canvas, above the HUD:
// the tutorial page viewer, built first so the buttons that open it can be bound to it;
void BuildTutorialViewer(HudBuilder& hud, engine::Transform& canvas);
// the welcome panel, the panel offering money for an advertisement and the courier task's
// result.
void BuildPopups(HudBuilder& hud, engine::Transform& canvas);
// The day's end panel, over the popups (it offers the money panel BuildPopups made).
void BuildFinishPanel(HudBuilder& hud, engine::Transform& canvas);

// Advertisement buttons (HudReklam.cpp): a click selects reward `hangiOdul`
// (game/Reklam/OdulKurallari.h), takes the banner away and shows a rewarded advertisement;
// the other takes the banner away, for the controls that close a panel offering one.
void OfferRewardedAd(HudBuilder& hud, engine::Button& button, int hangiOdul);
void HideBannerOnClick(HudBuilder& hud, engine::Button& button);
// The watch button on `panel` shows while `bonus` is on offer, not once it reads "Taken".
void HideWatchOnceTaken(engine::GameObject& panel, engine::Text& bonus, engine::Button& watch);
// Every `everyNth` click of the button shows an interstitial advertisement.
void ShowInterstitialOnClick(HudBuilder& hud, engine::Button& button, int everyNth);

}  // namespace content
