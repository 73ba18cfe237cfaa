// Fuel on the HUD: the round gauge beside the speed while driving, a fuel station's payment
// card, and the out-of-fuel panel that stops the game.

#include <memory>
#include <string>

#include "content/GameLevel/HudPanels.h"
#include "content/GameLevel/HudWidgets.h"
#include "engine/core/GameObject.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/GameLevel/GameManager.h"
#include "game/Reklam/OdulKurallari.h"

namespace content {

namespace {

using engine::Vec2;

constexpr Vec2 kCentre{0.5f, 0.5f};
constexpr float kGaugeSize = 180.0f;
constexpr engine::Color kGaugeTrack{0.30f, 0.32f, 0.36f, 1.0f};
constexpr engine::Color kCharge{1.0f, 0.45f, 0.40f, 1.0f};

// A white ring from `inner` to `outer` (fractions of the picture's half size) on a clear
// ground, for images to tint and fill.
engine::TextureRef RingPicture(const char* name, float inner, float outer) {
  constexpr int kSize = 128;
  return engine::Texture::DeferredFill(name, kSize, kSize, [=](int x, int y) {
    constexpr float half = kSize / 2.0f;
    const float r = glm::length(Vec2(static_cast<float>(x) + 0.5f - half,
                                     static_cast<float>(y) + 0.5f - half)) /
                    half;
    if (r < inner || r > outer) return engine::Rgba8{0, 0, 0, 0};
    return engine::Rgba8{255, 255, 255, 255};
  });
}

engine::Image& Ring(HudBuilder& hud, engine::Transform& parent, std::string name,
                    const engine::TextureRef& picture, engine::Color color) {
  engine::Image& ring = hud.Panel(parent, std::move(name), {}, color);
  StretchOverParent(ring.gameObject());
  ring.sprite = picture;
  ring.raycastTarget = false;
  return ring;
}

}  // namespace

void BuildFuelGauge(HudBuilder& hud, engine::Transform& drivingPanel) {
  static const engine::TextureRef disc = RingPicture("Fuel gauge face", 0.0f, 1.0f);
  static const engine::TextureRef ring = RingPicture("Fuel gauge ring", 0.68f, 0.92f);
  game::GameManager& manager = hud.manager();
  // Left of the speed, which sits at the bottom in the middle.
  engine::Image& face =
      hud.Panel(drivingPanel, "BenzinGosterge",
                {{0.5f, 0.0f}, {-270.0f, 30.0f}, {kGaugeSize, kGaugeSize}}, hud_style::kPanel);
  face.sprite = disc;
  face.raycastTarget = false;
  Ring(hud, face.transform(), "BenzinCircleIz", ring, kGaugeTrack);
  engine::Image& gauge = Ring(hud, face.transform(), "BenzinCircle", ring, manager.BenzinRenk);
  gauge.imageType = engine::Image::ImageType::Filled;
  gauge.fillMethod = engine::Image::FillMethod::Radial360;
  gauge.fillOrigin = 2;  // from the top, clockwise
  hud.Label(face.transform(), "BenzinGostergeText", {kCentre, {0.0f, 0.0f}, {120.0f, 50.0f}},
            "FUEL", hud_style::kSmallFont);
  manager.BenzinCircle = engine::Ref<engine::Image>(gauge);
}

void BuildFuelPanels(HudBuilder& hud, engine::Transform& hudCanvas,
                     engine::Transform& popupCanvas) {
  game::GameManager& manager = hud.manager();

  // The station's card under the money, beside the help button and above the courier's: what
  // the player holds and what the stop cost.
  engine::Image& pay =
      hud.Panel(hudCanvas, "ParaPanel", {{0.0f, 1.0f}, {130.0f, -190.0f}, {440.0f, 140.0f}});
  pay.raycastTarget = false;
  hud.Label(pay.transform(), "ParaPanelTitle", {{0.5f, 1.0f}, {0.0f, -8.0f}, {400.0f, 40.0f}},
            "Fuel station", hud_style::kSmallFont);
  engine::Text& money =
      hud.Label(pay.transform(), "ParaText", {{0.0f, 0.0f}, {20.0f, 12.0f}, {230.0f, 70.0f}}, "0",
                hud_style::kTitleFont, engine::TextAlignment::MiddleLeft);
  money.color = hud_style::kMoney;
  engine::Text& charge =
      hud.Label(pay.transform(), "GiderText", {{1.0f, 0.0f}, {-20.0f, 12.0f}, {170.0f, 70.0f}}, "",
                hud_style::kTitleFont, engine::TextAlignment::MiddleRight);
  charge.color = kCharge;
  pay.gameObject().SetActive(false);
  manager.ParaPanel = engine::Ref<engine::GameObject>(pay.gameObject());
  manager.ParaText = engine::Ref<engine::Text>(money);
  manager.GiderText = engine::Ref<engine::Text>(charge);

  // Out of fuel: the game stands still under it. Built before the money offer, which its
  // advertisement button opens over it.
  engine::Image& over =
      hud.Panel(popupCanvas, "BenzinOverPanel", {kCentre, {0.0f, 0.0f}, {1000.0f, 620.0f}});
  hud.Label(over.transform(), "BenzinOverTitle", {{0.5f, 1.0f}, {0.0f, -40.0f}, {800.0f, 70.0f}},
            "Out of fuel!", hud_style::kTitleFont)
      .color = hud_style::kMoney;
  hud.Label(over.transform(), "BenzinOverText", {kCentre, {0.0f, 40.0f}, {860.0f, 200.0f}},
            "Watch an advertisement to fill your tank,\nor drive to a fuel station.",
            hud_style::kBodyFont);
  engine::Button& advert = hud.TextButton(over.transform(), "BenzinReklamBtn",
                                          {{0.5f, 0.0f}, {-210.0f, 50.0f}, {380.0f, 110.0f}},
                                          "Watch ad: full tank", hud_style::kConfirm);
  OfferRewardedAd(hud, advert, game::odul::Benzin);
  engine::Button& resume = hud.TextButton(over.transform(), "BenzinDevamBtn",
                                          {{0.5f, 0.0f}, {210.0f, 50.0f}, {380.0f, 110.0f}},
                                          "Continue", hud_style::kButton);
  resume.onClick.AddCall(manager, "ZamanDur", 1.0f);
  resume.onClick.AddCall(manager, "ListenerAc");
  SetActiveOnClick(resume, over.gameObject(), false);
  over.gameObject().SetActive(false);
  manager.BenzinOverPanel = engine::Ref<engine::GameObject>(over.gameObject());
}

}  // namespace content
