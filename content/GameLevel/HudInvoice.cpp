// The order page's invoice column: the quantity stepper on top, the invoice lines in a list that
// scrolls, the total and box count, and the place-order button; the order warning lies over
// the whole page.

#include <string>

#include "content/Catalogue/Products.h"
#include "content/GameLevel/HudPanels.h"
#include "content/GameLevel/HudWidgets.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"
#include "game/GameLevel/GameManager.h"
#include "game/GameLevel/ListLines.h"

namespace content {

namespace {

using engine::Vec2;

constexpr Vec2 kTopRight{1.0f, 1.0f};
constexpr float kColumnWidth = 322.0f;
constexpr float kMargin = 20.0f;
constexpr float kStepperWidth = 5 * 70.0f + 4 * 6.0f;  // reaches left of the column
constexpr float kListTop = 90.0f;
constexpr float kListHeight = 470.0f;
constexpr Vec2 kLineSize{kColumnWidth - 10.0f, 120.0f};
// Tall enough that the first line, placed by the rules, starts right at the list's top.
constexpr float kLinesHeight = 2.0f * (game::kFirstLineY + kLineSize.y / 2.0f + 2.0f);

std::string Indexed(const char* name, int index) {
  return name + ("[" + std::to_string(index) + "]");
}

// The quantity the product buttons add: steps of ten and of one around the number.
void BuildStepper(HudBuilder& hud, engine::Transform& page) {
  game::GameManager& manager = hud.manager();
  const HudGrid row{{1180.0f - kMargin - kStepperWidth, 15.0f}, {70.0f, 60.0f}, {6.0f, 0.0f}};
  struct Step {
    const char* name;
    const char* caption;
    int by;
  };
  constexpr Step kSteps[] = {{"UrunAdetEksi10Btn", "-10", -10},
                             {"UrunAdetEksiBtn", "-1", -1},
                             {nullptr, nullptr, 0},
                             {"UrunAdetArtiBtn", "+1", 1},
                             {"UrunAdetArti10Btn", "+10", 10}};
  for (int column = 0; column < 5; ++column) {
    const Step& step = kSteps[column];
    if (!step.name) {
      engine::Text& count =
          hud.Label(page, "StoreUrunAdetText", row.Cell(column, 0), "1", hud_style::kTitleFont);
      manager.StoreUrunAdetText = engine::Ref<engine::Text>(count);
      continue;
    }
    hud.TextButton(page, step.name, row.Cell(column, 0), step.caption, hud_style::kButton,
                   hud_style::kSmallFont)
        .onClick.AddCall(manager, "StoreUrunAdetBelirle", step.by);
  }
}

// Line p: the quantity label first (the rules read and write it), then the good's icon and
// name and the button that takes the chosen quantity off again.
void BuildLine(HudBuilder& hud, engine::Transform& lines, int product) {
  engine::Image& line = hud.Panel(lines, Indexed("FaturaSatir", product),
                                  {{0.5f, 0.5f}, {0.0f, 0.0f}, kLineSize}, hud_style::kCard);
  engine::Transform& at = line.transform();
  hud.Label(at, Indexed("FaturaAdetText", product), {{0.0f, 0.0f}, {92.0f, 10.0f}, {130.0f, 50.0f}},
            "x0", hud_style::kBodyFont, engine::TextAlignment::MiddleLeft);
  engine::Image& icon =
      hud.Panel(at, Indexed("FaturaUrunIcon", product),
                {{0.0f, 0.5f}, {10.0f, 0.0f}, {72.0f, 72.0f}}, engine::Color::white);
  icon.sprite = ProductIcon(product);
  icon.raycastTarget = false;
  hud.Label(at, Indexed("FaturaUrunAdi", product), {{0.0f, 1.0f}, {92.0f, -10.0f}, {130.0f, 50.0f}},
            std::string(ProductAt(product).name), hud_style::kSmallFont,
            engine::TextAlignment::MiddleLeft);
  hud.TextButton(at, Indexed("UrunuFaturadanSilBtn", product),
                 {{1.0f, 0.5f}, {-10.0f, 0.0f}, {76.0f, 76.0f}}, "-", hud_style::kDanger,
                 hud_style::kTitleFont)
      .onClick.AddCall(hud.manager(), "UrunuFaturadanSil", product);
  line.gameObject().SetActive(false);
}

void BuildLines(HudBuilder& hud, engine::Transform& page) {
  engine::GameObject& window = hud.Group(
      page, "FaturaListe", {kTopRight, {-kMargin, -kListTop}, {kColumnWidth, kListHeight}});
  window.AddComponent<engine::RectMask>();
  auto& scroll = window.AddComponent<engine::ScrollRect>();
  scroll.horizontal = false;
  engine::Image& lines =
      hud.Panel(window.transform(), "FaturaStorePanel",
                {{0.5f, 1.0f}, {0.0f, 0.0f}, {kColumnWidth, kLinesHeight}}, hud_style::kPanel);
  scroll.SetContent(&lines.rectTransform());
  for (int product = 0; product < kGoodsCount; ++product)
    BuildLine(hud, lines.transform(), product);
  hud.manager().FaturaStorePanel = engine::Ref<engine::GameObject>(lines.gameObject());
}

// A caption on the left of the column and its value on the right.
engine::Text& Sum(HudBuilder& hud, engine::Transform& page, const char* caption, const char* name,
                  float top, const char* value) {
  const engine::TextAlignment left = engine::TextAlignment::MiddleLeft;
  hud.Label(page, std::string(name) + "Title",
            {kTopRight, {-kMargin - 170.0f, -top}, {150.0f, 50.0f}}, caption, hud_style::kBodyFont,
            left);
  return hud.Label(page, name, {kTopRight, {-kMargin, -top}, {170.0f, 50.0f}}, value,
                   hud_style::kTitleFont, engine::TextAlignment::MiddleRight);
}

void BuildTotals(HudBuilder& hud, engine::Transform& page) {
  game::GameManager& manager = hud.manager();
  engine::Text& total =
      Sum(hud, page, "Total", "FTutarText", kListTop + kListHeight + 10.0f, "0.00");
  total.color = hud_style::kMoney;
  manager.FTutarText = engine::Ref<engine::Text>(total);
  manager.FKutuText = engine::Ref<engine::Text>(
      Sum(hud, page, "Boxes", "FKutuText", kListTop + kListHeight + 60.0f, "0"));
  engine::Button& order = hud.TextButton(
      page, "KargoSiparisBtn",
      {kTopRight, {-kMargin, -(kListTop + kListHeight + 125.0f)}, {kColumnWidth, 100.0f}},
      "Place order", hud_style::kConfirm);
  order.onClick.AddCall(manager, "KutulariHazirla");
  manager.KargoSiparisBtn = engine::Ref<engine::GameObject>(order.gameObject());
}

// Over the page, closed by its own button.
void BuildWarning(HudBuilder& hud, engine::Transform& page) {
  game::GameManager& manager = hud.manager();
  engine::Image& panel =
      hud.Panel(page, "SiparisUyariPanel", {{0.5f, 0.5f}, {0.0f, 0.0f}, {720.0f, 320.0f}},
                hud_style::kWarning);
  engine::Text& text =
      hud.Label(panel.transform(), "SiparisUyariText",
                {{0.5f, 0.5f}, {0.0f, -10.0f}, {640.0f, 200.0f}}, "", hud_style::kTitleFont);
  manager.SiparisUyariText = engine::Ref<engine::Text>(text);
  hud.CloseButton(panel.transform(), "SiparisUyariKapatBtn", panel.gameObject());
  panel.gameObject().SetActive(false);
  manager.SiparisUyariPanel = engine::Ref<engine::GameObject>(panel.gameObject());
}

}  // namespace

void BuildInvoice(HudBuilder& hud, engine::Transform& page) {
  BuildStepper(hud, page);
  BuildLines(hud, page);
  BuildTotals(hud, page);
  BuildWarning(hud, page);
}

}  // namespace content
