// Employees on the HUD: the tablet's staff page, where cashiers and the shelf stocker are
// hired and dismissed, and the buttons that put them to work while a register or a shelf is
// arranged.

#include <iterator>
#include <string>

#include "content/GameLevel/HudPanels.h"
#include "content/GameLevel/HudWidgets.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/GameLevel/GameManager.h"

namespace content {

namespace {

using engine::Vec2;

const engine::TextAlignment kLeft = engine::TextAlignment::MiddleLeft;

struct StaffKind {
  const char* title;
  const char* duty;  // two short lines
  const char* countLabel;
  int fee;
  game::LabelRef game::GameManager::*count;
};

constexpr int kDailyWage = 50;
const StaffKind kKinds[] = {
    {"Cashier", "Serves customers at a\nregister by itself.", "KasiyerAdetText", 5000,
     &game::GameManager::KasiyerAdetText},
    {"Shelf stocker", "Fills every display shelf\nfrom the stock room.", "ReyoncuAdetText", 10000,
     &game::GameManager::ReyoncuAdetText},
};

constexpr Vec2 kCardSize{540.0f, 560.0f};
constexpr float kCardTop = 100.0f;
constexpr float kCardGap = 40.0f;
constexpr float kInset = 30.0f;

engine::Text& CardLabel(HudBuilder& hud, engine::Transform& card, std::string name, float top,
                        float height, std::string_view text, int font) {
  return hud.Label(card, std::move(name),
                   {{0.0f, 1.0f}, {kInset, -top}, {kCardSize.x - 2 * kInset, height}}, text, font,
                   kLeft);
}

// Kind i's card: what the employee does, how many are hired of how many the store allows,
// the fee and the wage, and the hire and dismiss buttons.
void BuildCard(HudBuilder& hud, engine::Transform& page, int i) {
  game::GameManager& manager = hud.manager();
  const StaffKind& kind = kKinds[i];
  const std::string index = "[" + std::to_string(i) + "]";
  const float x = 20.0f + static_cast<float>(i) * (kCardSize.x + kCardGap);
  engine::Image& card = hud.Panel(page, "CalisanKart" + index,
                                  {{0.0f, 1.0f}, {x, -kCardTop}, kCardSize}, hud_style::kPanel);
  engine::Transform& at = card.transform();
  CardLabel(hud, at, "CalisanBaslik" + index, 20.0f, 60.0f, kind.title, hud_style::kTitleFont);
  CardLabel(hud, at, "CalisanGorev" + index, 90.0f, 90.0f, kind.duty, hud_style::kSmallFont);
  CardLabel(hud, at, "CalisanAdetBaslik" + index, 200.0f, 70.0f, "Hired", hud_style::kBodyFont);
  engine::Text& count =
      hud.Label(at, kind.countLabel, {{1.0f, 1.0f}, {-kInset, -200.0f}, {200.0f, 70.0f}}, "0/0",
                hud_style::kTitleFont, engine::TextAlignment::MiddleRight);
  manager.*kind.count = game::LabelRef(count);
  CardLabel(hud, at, "CalisanUcret" + index, 290.0f, 50.0f, "Hiring: " + hud.Money(kind.fee),
            hud_style::kBodyFont)
      .color = hud_style::kMoney;
  CardLabel(hud, at, "CalisanMaas" + index, 340.0f, 50.0f,
            "Wage: " + hud.Money(kDailyWage) + " a day at work", hud_style::kSmallFont);
  const HudGrid buttons{{kInset, 430.0f}, {225.0f, 100.0f}, {30.0f, 0.0f}};
  hud.TextButton(at, "CalisanAlBtn" + index, buttons.Cell(0, 0), "Hire", hud_style::kConfirm)
      .onClick.AddCall(manager, "CalisanAl", i);
  hud.TextButton(at, "CalisanCikartBtn" + index, buttons.Cell(1, 0), "Dismiss", hud_style::kDanger)
      .onClick.AddCall(manager, "CalisanCikart", i);
}

// A button standing on top of `panel`, `x` along from its top corner at `side` (0 the left, 1 the
// right): above the panels between the touch controls, it stays between them too.
engine::Button& ButtonAbove(HudBuilder& hud, const game::ObjectRef& panel, std::string name,
                            float side, float x, float width, std::string_view caption) {
  return hud.TextButton(panel->transform(), std::move(name),
                        {{side, 1.0f}, {x, 110.0f}, {width, 96.0f}}, caption, hud_style::kButton,
                        hud_style::kSmallFont);
}

}  // namespace

void BuildEmployeesPage(HudBuilder& hud, engine::Transform& page) {
  hud.Title(page, "CalisanTitle", "Employees", kLeft);
  for (int i = 0; i < static_cast<int>(std::size(kKinds)); ++i) BuildCard(hud, page, i);
  hud.Label(page, "CalisanIpucu", {{0.0f, 0.0f}, {20.0f, 40.0f}, {1140.0f, 100.0f}},
            "Put a cashier to work at a register, the stocker at a shelf:\n"
            "arrange it and press Cashier or Stocker.",
            hud_style::kSmallFont, kLeft);
}

void BindEmployeesTab(HudBuilder& hud, engine::Button& tab) {
  tab.onClick.AddCall(hud.manager(), "CalisanPanelAc");
}

void BuildStaffControls(HudBuilder& hud) {
  game::GameManager& manager = hud.manager();
  if (manager.KasaPanel) {
    ButtonAbove(hud, manager.KasaPanel, "KasiyerCalisanEkleBtn", 0.0f, 460.0f, 220.0f, "Cashier")
        .onClick.AddCall(manager, "KasiyerCalisanEkle");
  }
  if (manager.ReyoncuEkleBtn) {
    if (auto* stocker = manager.ReyoncuEkleBtn->GetComponent<engine::Button>())
      stocker->onClick.AddCall(manager, "ReyoncuCalisanEkle");
  }
  if (manager.StokePanel) {
    engine::Button& fill = ButtonAbove(hud, manager.StokePanel, "ReyoncuUrunEkletBtn", 1.0f, 0.0f,
                                       314.0f, "Fill shelves");
    fill.onClick.AddCall(manager, "ReyoncuUrunDiz");
    fill.gameObject().SetActive(false);
    manager.ReyoncuUrunEkletBtn = engine::Ref<engine::GameObject>(fill.gameObject());
  }
}

}  // namespace content
