// What the player sees while arranging a store object: the stock list on the left and the
// stock controls (or, at a register, the register controls) along the bottom.

#include <string>

#include "content/Catalogue/Products.h"
#include "content/GameLevel/HudPanels.h"
#include "content/GameLevel/HudWidgets.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/GameLevel/GameManager.h"
#include "game/GameLevel/ListLines.h"

namespace content {

namespace {

using engine::Vec2;

constexpr int kStockLines = game::GameManager::kGoodsCount + 1;  // the goods and the cargo box
// The rules stack shown lines from the top of the list down, kLineStep apart.
using game::kFirstLineY;
using game::kLineStep;
constexpr Vec2 kLineSize{480.0f, 120.0f};
constexpr float kListWidth = 520.0f;

engine::Ref<engine::GameObject> Hidden(engine::GameObject& object) {
  object.SetActive(false);
  return engine::Ref<engine::GameObject>(object);
}

// Line n: a button putting one unit of product n on the shelf, its stock count as child 0,
// the product's name as child 1 and its icon after them.
void BuildStockLine(HudBuilder& hud, engine::Transform& list, int product) {
  const std::string index = "[" + std::to_string(product) + "]";
  const float y = kFirstLineY - kLineStep * static_cast<float>(product);
  engine::Button& line = hud.Button(list, "RafNesneUretBtn" + index,
                                    {{0.5f, 0.5f}, {0.0f, y}, kLineSize}, hud_style::kCard);
  line.onClick.AddCall(hud.manager(), "RafNesneUret", product);
  hud.Label(line.transform(), "StokAdetText" + index,
            {{1.0f, 0.5f}, {-20.0f, 0.0f}, {120.0f, 90.0f}}, "x0", hud_style::kBodyFont,
            engine::TextAlignment::MiddleRight);
  hud.Label(line.transform(), "UrunAdiText" + index,
            {{0.0f, 0.5f}, {110.0f, 0.0f}, {250.0f, 90.0f}}, std::string(ProductAt(product).name),
            hud_style::kSmallFont, engine::TextAlignment::MiddleLeft);
  engine::Image& icon =
      hud.Panel(line.transform(), "UrunIcon" + index, {{0.0f, 0.5f}, {15.0f, 0.0f}, {80.0f, 80.0f}},
                engine::Color::white);
  icon.sprite = ProductIcon(product);
  icon.raycastTarget = false;
  line.gameObject().SetActive(false);
}

// The list scrolls inside a masked window; the list itself is what the game shows and hides,
// and its children are the lines only, in product order.
void BuildStockList(HudBuilder& hud, engine::Transform& canvas) {
  const float listHeight = kLineStep * static_cast<float>(kStockLines);
  engine::GameObject& window =
      hud.Group(canvas, "StokDepoListe", {{0.0f, 0.5f}, {30.0f, 0.0f}, {kListWidth, 700.0f}});
  window.AddComponent<engine::RectMask>();
  auto& scroll = window.AddComponent<engine::ScrollRect>();
  scroll.horizontal = false;
  engine::Image& list = hud.Panel(window.transform(), "StokDepoPanel",
                                  {{0.5f, 1.0f}, {0.0f, 0.0f}, {kListWidth, listHeight}});
  scroll.SetContent(&list.rectTransform());
  for (int product = 0; product < kStockLines; ++product) {
    BuildStockLine(hud, list.transform(), product);
  }
  hud.manager().StokDepoPanel = Hidden(list.gameObject());
}

// Ends arranging from either set of controls: the rules put the player back, the buttons put
// the screen back.
void BindDone(engine::Button& done, game::GameManager& manager) {
  done.onClick.AddCall(manager, "rafDuzenlemeBitir");
  done.onClick.AddCall(manager, "TabletAcKapat", true);
  done.onClick.AddListener([owner = engine::Ref<game::GameManager>(manager)] {
    if (!owner) return;
    for (const auto& panel : {owner->StokDepoPanel, owner->StokePanel, owner->KasaPanel}) {
      if (panel) panel->SetActive(false);
    }
    // Still standing at the object: offer it again.
    if (owner->SanalNesne && owner->NesneDuzenlemePanel) {
      owner->NesneDuzenlemePanel->SetActive(true);
    }
  });
}

engine::Text& FillLabel(HudBuilder& hud, engine::Transform& panel, std::string name,
                        const HudPlace& place) {
  return hud.Label(panel, std::move(name), place, "0/0", hud_style::kBodyFont);
}

void BuildStockControls(HudBuilder& hud, engine::Transform& canvas) {
  game::GameManager& manager = hud.manager();
  engine::Image& panel =
      hud.Panel(canvas, "StokePanel", {{0.5f, 0.0f}, {120.0f, 30.0f}, {1180.0f, 150.0f}});
  engine::Transform& at = panel.transform();
  const HudGrid row{{20.0f, 20.0f}, {150.0f, 110.0f}, {14.0f, 0.0f}};
  hud.TextButton(at, "rafYonetGeriBtn", row.Cell(0, 0), "<")
      .onClick.AddCall(manager, "rafYonet", -1);
  manager.RafSutunText = engine::Ref<engine::Text>(
      hud.Label(at, "RafSutunText", row.Cell(1, 0), "1", hud_style::kTitleFont));
  hud.TextButton(at, "rafYonetIleriBtn", row.Cell(2, 0), ">")
      .onClick.AddCall(manager, "rafYonet", 1);
  hud.TextButton(at, "RafNesneKaldirBtn", row.Cell(3, 0), "Take back", hud_style::kDanger,
                 hud_style::kSmallFont)
      .onClick.AddCall(manager, "RafNesneKaldir");
  manager.StokKapText =
      engine::Ref<engine::Text>(FillLabel(hud, at, "StokKapText", row.Cell(4, 0)));
  engine::Button& stocker = hud.TextButton(at, "ReyoncuEkleBtn", row.Cell(5, 0), "Stocker",
                                           hud_style::kButton, hud_style::kSmallFont);
  manager.ReyoncuEkleBtn = Hidden(stocker.gameObject());
  BindDone(hud.TextButton(at, "StokeBitirBtn", row.Cell(6, 0), "Done", hud_style::kConfirm),
           manager);
  manager.StokePanel = Hidden(panel.gameObject());
}

void BuildRegisterControls(HudBuilder& hud, engine::Transform& canvas) {
  game::GameManager& manager = hud.manager();
  engine::Image& panel =
      hud.Panel(canvas, "KasaPanel", {{0.5f, 0.0f}, {120.0f, 30.0f}, {700.0f, 150.0f}});
  engine::Transform& at = panel.transform();
  const HudGrid row{{20.0f, 20.0f}, {210.0f, 110.0f}, {15.0f, 0.0f}};
  manager.KasaStokKapText =
      engine::Ref<engine::Text>(FillLabel(hud, at, "KasaStokKapText", row.Cell(0, 0)));
  engine::Button& scan = hud.TextButton(at, "UrunOkutBtn", row.Cell(1, 0), "Scan");
  manager.UrunOkutBtn = Hidden(scan.gameObject());
  engine::Button& close =
      hud.TextButton(at, "KasaCloseBtn", row.Cell(2, 0), "Done", hud_style::kConfirm);
  BindDone(close, manager);
  BuildPaymentControls(hud, canvas, at, row.Cell(1, 0), close);
  manager.KasaPanel = Hidden(panel.gameObject());
}

}  // namespace

void BuildShelfPanels(HudBuilder& hud, engine::Transform& canvas) {
  BuildStockList(hud, canvas);
  BuildStockControls(hud, canvas);
  BuildRegisterControls(hud, canvas);
}

}  // namespace content
