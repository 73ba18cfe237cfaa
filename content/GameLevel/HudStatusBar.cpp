// The always-on strip of the HUD: money, frame time, the minimap and the shop sign.

#include <string>

#include "content/GameLevel/HudPanels.h"
#include "content/GameLevel/HudWidgets.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/GameLevel/FpsSayac.h"
#include "game/GameLevel/GameManager.h"

namespace content {

namespace {

using engine::Vec2;

// Positions are offsets from these anchors with y growing upwards, so moving inwards means a
// negative y from the top and a negative x from the right edge.
constexpr Vec2 kTopLeft{0.0f, 1.0f};
constexpr Vec2 kTopRight{1.0f, 1.0f};
constexpr float kMargin = 30.0f;

// The amount is right-aligned and its box starts at 440 - 20 - 330 = 90, clear of the icon, which
// ends at 15 + 60 = 75. Widening the box by more than 15 would run it under the icon.
void BuildMoney(HudBuilder& hud, engine::Transform& canvas) {
  engine::Image& badge =
      hud.Panel(canvas, "MoneyBadge", {kTopLeft, {kMargin, -kMargin}, {440.0f, 90.0f}});
  hud.Panel(badge.transform(), "MoneyIcon", {{0.0f, 0.5f}, {15.0f, 0.0f}, {60.0f, 60.0f}},
            hud_style::kMoney);
  engine::Text& money =
      hud.Label(badge.transform(), "TotalParaText", {{1.0f, 0.5f}, {-20.0f, 0.0f}, {330.0f, 80.0f}},
                "0", hud_style::kTitleFont, engine::TextAlignment::MiddleRight);
  money.color = hud_style::kMoney;
  hud.manager().TotalParaText = engine::Ref<engine::Text>(money);
}

// A small chip in the bottom-left corner, out of the way of play; it takes no taps.
void BuildFrameTime(HudBuilder& hud, engine::Transform& canvas) {
  constexpr int kFont = 20;
  engine::Image& fps = hud.Panel(canvas, "FpsPanel", {{0.0f, 0.0f}, {8.0f, 8.0f}, {112.0f, 34.0f}});
  fps.raycastTarget = false;
  hud.manager().FpsPanel = engine::Ref<engine::GameObject>(fps.gameObject());
  // Created with an empty place; the stretch below gives it its size, the chip less 2 on each
  // side.
  engine::Text& frameTime = hud.Label(fps.transform(), "FpsText", {}, "", kFont);
  frameTime.color = hud_style::kQuiet;
  StretchOverParent(frameTime.gameObject(), 2.0f);
  // The counter sits on the label's own object, so deactivating FpsPanel deactivates the counter
  // along with the text.
  frameTime.gameObject().AddComponent<game::FpsSayac>().FpsText =
      engine::Ref<engine::Text>(frameTime);
}

// The sign over the open/close control: element 0 shows the shop closed, 1 open.
void BuildShopSign(HudBuilder& hud, engine::Transform& canvas) {
  game::GameManager& manager = hud.manager();
  // 540 below the top is the middle of the 1080-high layout.
  engine::Button& button =
      hud.Button(canvas, "DukkanAcKapatBtn", {kTopRight, {-kMargin, -540.0f}, {170.0f, 110.0f}},
                 hud_style::kCard);
  struct Sign {
    const char* caption;
    engine::Color color;
    bool shown;
  };
  constexpr Sign kSigns[] = {{"CLOSED", hud_style::kDanger, true},
                             {"OPEN", hud_style::kConfirm, false}};
  button.onClick.AddCall(manager, "DukkanAcKapat");
  // Cleared so that the positions in the list match kSigns even if the manager already held
  // entries.
  manager.MarketKilitImg.clear();
  for (int i = 0; i < 2; ++i) {
    engine::Image& sign = hud.Panel(button.transform(), "MarketKilitImg[" + std::to_string(i) + "]",
                                    {}, kSigns[i].color);
    // Both signs cover the button, so they must let the tap through to it.
    sign.raycastTarget = false;
    // An inset of 8 leaves 154 by 94 of the 170 by 110 button, just enough for the 150 by 90
    // caption.
    StretchOverParent(sign.gameObject(), 8.0f);
    hud.Label(sign.transform(), "MarketKilitImgText", {{0.5f, 0.5f}, {0.0f, 0.0f}, {150.0f, 90.0f}},
              kSigns[i].caption, hud_style::kSmallFont);
    // Exactly one sign starts active, the closed one. The hidden one is still added to the list,
    // so the manager can reach either by index.
    sign.gameObject().SetActive(kSigns[i].shown);
    manager.MarketKilitImg.emplace_back(sign.gameObject());
  }
}

}  // namespace

void BuildStatusBar(HudBuilder& hud, engine::Transform& canvas) {
  BuildMoney(hud, canvas);
  BuildFrameTime(hud, canvas);
  BuildMinimap(hud, canvas);
  BuildShopSign(hud, canvas);
}

}  // namespace content
