// The HUD's cargo controls down the left side: the delivery countdown under the help button, where
// it reads wherever the player stands (inside the store the delivery point is out of sight), and
// the courier task's button below it (its target icon is the minimap's); the collect button
// between the sticks.

#include "content/Catalogue/Products.h"
#include "content/GameLevel/HudLayout.h"
#include "content/GameLevel/HudPanels.h"
#include "content/GameLevel/HudWidgets.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/GameLevel/GameManager.h"

namespace content {

namespace {

using engine::Vec2;

constexpr Vec2 kTopLeft{0.0f, 1.0f};
constexpr Vec2 kTopRight{1.0f, 1.0f};  // of the courier mark on its button
constexpr float kColumnLeft = hud_layout::kLeftColumnLeft;
constexpr float kColumnWidth = hud_layout::kLeftColumnWidth;

void BuildCountdown(HudBuilder& hud, engine::Transform& canvas) {
  game::GameManager& manager = hud.manager();
  // The caption across the top, the box and the seconds left below it.
  engine::Image& badge = hud.Panel(canvas, "KargoSurePanel",
                                   {kTopLeft, {kColumnLeft, -270.0f}, {kColumnWidth, 130.0f}});
  badge.raycastTarget = false;
  hud.Label(badge.transform(), "KargoSureTitle",
            {{0.5f, 1.0f}, {0.0f, -6.0f}, {kColumnWidth - 16.0f, 36.0f}}, "Delivery",
            hud_style::kSmallFont);
  engine::Image& icon =
      hud.Panel(badge.transform(), "KargoSureIcon", {{0.0f, 0.0f}, {10.0f, 12.0f}, {64.0f, 64.0f}},
                engine::Color::white);
  icon.sprite = ProductIcon(kCargoBoxIndex);
  icon.raycastTarget = false;
  engine::Text& seconds = hud.Label(badge.transform(), "KargoSureText",
                                    {{0.0f, 0.0f}, {80.0f, 10.0f}, {kColumnWidth - 86.0f, 68.0f}},
                                    "", hud_style::kTitleFont, engine::TextAlignment::MiddleLeft);
  seconds.color = hud_style::kMoney;
  badge.gameObject().SetActive(false);
  manager.KargoSurePanel = engine::Ref<engine::GameObject>(badge.gameObject());
  manager.KargoSureText = engine::Ref<engine::Text>(seconds);
}

void BuildCollect(HudBuilder& hud, engine::Transform& canvas) {
  game::GameManager& manager = hud.manager();
  engine::Button& collect =
      hud.TextButton(canvas, "KargoTeslimAlBtn", {{0.5f, 0.0f}, {0.0f, 60.0f}, {380.0f, 120.0f}},
                     "Collect boxes", hud_style::kConfirm, hud_style::kTitleFont);
  collect.onClick.AddCall(manager, "KargoTopla");
  collect.gameObject().SetActive(false);
  manager.KargoTeslimAlBtn = engine::Ref<engine::GameObject>(collect.gameObject());
}

// The button toggles the task; its "!" shows while one runs.
void BuildCourierTask(HudBuilder& hud, engine::Transform& canvas) {
  game::GameManager& manager = hud.manager();
  engine::Button& task =
      hud.TextButton(canvas, "KargoGorevBtn",
                     {kTopLeft, {kColumnLeft, -420.0f}, {kColumnWidth, 110.0f}}, "Courier");
  engine::Image& mark = hud.Panel(task.transform(), "KargoGorevUnlem",
                                  {kTopRight, {14.0f, 14.0f}, {44.0f, 44.0f}}, hud_style::kMoney);
  mark.raycastTarget = false;
  hud.Label(mark.transform(), "KargoGorevUnlemText", {{0.5f, 0.5f}, {0.0f, 0.0f}, {44.0f, 44.0f}},
            "!", hud_style::kBodyFont)
      .color = engine::Color::black;
  mark.gameObject().SetActive(false);
  task.onClick.AddCall(manager, "KargoParkGorevBaslat",
                       engine::Ref<engine::GameObject>(mark.gameObject()));
}

}  // namespace

void BuildCargoControls(HudBuilder& hud, engine::Transform& canvas) {
  BuildCountdown(hud, canvas);
  BuildCollect(hud, canvas);
  BuildCourierTask(hud, canvas);
}

}  // namespace content
