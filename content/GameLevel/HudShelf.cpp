// What the player sees while arranging a store object: the stock list down the left side and
// the stock controls (or, at a register, the register controls) at the bottom between the
// touch controls, leaving the rest of the screen to the fixture (its arranging view frames it
// there).

#include <string>

#include "content/Catalogue/Products.h"
#include "content/GameLevel/HudLayout.h"
#include "content/GameLevel/HudPanels.h"
#include "content/GameLevel/HudWidgets.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollListFit.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "game/GameLevel/GameManager.h"
#include "game/GameLevel/ListLines.h"

namespace content {

namespace {

using engine::Vec2;

constexpr int kStockLines = game::GameManager::kGoodsCount + 1;  // the goods and the cargo box
// The rules stack shown lines from the top of the list down, kLineStep apart, around the
// list's middle: the list is as tall as that puts the first line kListPad below its top.
using game::kFirstLineY;
using game::kLineStep;
constexpr Vec2 kLineSize{440.0f, 120.0f};
constexpr float kListPad = 10.0f;
constexpr float kListWidth = kLineSize.x + 2 * kListPad;
constexpr float kListHeight = 2 * (kFirstLineY + kLineSize.y / 2 + kListPad);
// Below the money, right of the buttons down the left edge, above the walking stick: four lines
// at a time.
constexpr float kListTop = 140.0f;
constexpr float kListLeft = hud_layout::kLeftColumnRight + 20.0f;
constexpr float kWindowHeight = 1080.0f - kListTop - hud_layout::kSticksTop - 20.0f;
constexpr float kBarWidth = 22.0f;
constexpr float kBarGap = 8.0f;
constexpr engine::Color kBarTrack{0.09f, 0.11f, 0.15f, 0.6f};
constexpr engine::Color kBarThumb{0.75f, 0.78f, 0.84f, 1.0f};
constexpr engine::Color kCaptionInk{0.72f, 0.76f, 0.82f, 1.0f};

// The stock and register controls: rows of cells between the touch controls.
constexpr float kControlsPad = 20.0f;
constexpr float kCellHeight = 110.0f;
constexpr float kCellGap = 14.0f;
constexpr float kControlsWidth = hud_layout::kBetweenSticksWidth - 20.0f;

HudPlace ControlsPlace(int rows) {
  const float height =
      2 * kControlsPad + static_cast<float>(rows) * (kCellHeight + kCellGap) - kCellGap;
  return {{0.0f, 0.0f}, {hud_layout::kBetweenSticksLeft + 10.0f, 30.0f}, {kControlsWidth, height}};
}

// A cell `width` wide on `row` (from the top) of the controls, starting `x` from the left pad.
HudPlace Cell(int row, float x, float width) {
  return {{0.0f, 1.0f},
          {kControlsPad + x, -kControlsPad - static_cast<float>(row) * (kCellHeight + kCellGap)},
          {width, kCellHeight}};
}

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
            {{1.0f, 0.5f}, {-18.0f, 0.0f}, {110.0f, 90.0f}}, "x0", hud_style::kBodyFont,
            engine::TextAlignment::MiddleRight);
  hud.Label(line.transform(), "UrunAdiText" + index,
            {{0.0f, 0.5f}, {106.0f, 0.0f}, {220.0f, 90.0f}}, std::string(ProductAt(product).name),
            hud_style::kSmallFont, engine::TextAlignment::MiddleLeft);
  engine::Image& icon =
      hud.Panel(line.transform(), "UrunIcon" + index, {{0.0f, 0.5f}, {15.0f, 0.0f}, {80.0f, 80.0f}},
                engine::Color::white);
  icon.sprite = ProductIcon(product);
  icon.raycastTarget = false;
  line.gameObject().SetActive(false);
}

// The bar beside the list, its thumb spanning the part of the list in view.
engine::Scrollbar& BuildScrollbar(HudBuilder& hud, engine::Transform& canvas) {
  engine::Image& track = hud.Panel(
      canvas, "StokDepoKaydirma",
      {{0.0f, 1.0f}, {kListLeft + kListWidth + kBarGap, -kListTop}, {kBarWidth, kWindowHeight}},
      kBarTrack);
  auto& bar = track.gameObject().AddComponent<engine::Scrollbar>();
  bar.direction = engine::SlideDirection::BottomToTop;
  engine::Image& thumb = hud.Panel(track.transform(), "StokDepoKaydirmaTutamak", {}, kBarThumb);
  thumb.raycastTarget = false;
  StretchOverParent(thumb.gameObject(), 3.0f);  // the bar sets how far along it reaches
  bar.SetHandleRect(&thumb.rectTransform());
  track.gameObject().SetActive(false);
  return bar;
}

// The list scrolls inside a masked window over exactly its shown lines; the list itself is what
// the game shows and hides, and its children are the lines only, in product order.
void BuildStockList(HudBuilder& hud, engine::Transform& canvas) {
  engine::GameObject& window = hud.Group(
      canvas, "StokDepoListe", {{0.0f, 1.0f}, {kListLeft, -kListTop}, {kListWidth, kWindowHeight}});
  window.AddComponent<engine::RectMask>();
  auto& fit = window.AddComponent<engine::ScrollListFit>();
  auto& scroll = window.AddComponent<engine::ScrollRect>();
  scroll.horizontal = false;
  // The backdrop is the content, as tall as the shown lines: taps between the lines stop on it,
  // taps below it reach what is there.
  engine::Image& content = hud.Panel(window.transform(), "StokDepoIcerik",
                                     {{0.5f, 1.0f}, {0.0f, 0.0f}, {kListWidth, 0.0f}});
  engine::GameObject& list = hud.Group(content.transform(), "StokDepoPanel",
                                       {{0.5f, 1.0f}, {0.0f, 0.0f}, {kListWidth, kListHeight}});
  scroll.SetContent(&content.rectTransform());
  engine::Scrollbar& bar = BuildScrollbar(hud, canvas);
  scroll.SetVerticalScrollbar(&bar);
  fit.rows = engine::Ref<engine::RectTransform>(engine::RectTransform::Require(list));
  fit.scrollbar = engine::Ref<engine::GameObject>(bar.gameObject());
  fit.padding = kListPad;
  for (int product = 0; product < kStockLines; ++product) {
    BuildStockLine(hud, list.transform(), product);
  }
  hud.manager().StokDepoPanel = Hidden(list);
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

// A counter in a cell: what it counts in small type along the top, the value below it.
engine::Text& Caption(HudBuilder& hud, engine::Transform& panel, std::string name,
                      const HudPlace& cell, std::string_view caption) {
  engine::Text& label =
      hud.Label(panel, std::move(name), {cell.anchor, cell.position, {cell.size.x, 40.0f}}, caption,
                hud_style::kSmallFont);
  label.color = kCaptionInk;
  return label;
}
HudPlace ValueRow(const HudPlace& cell) {
  return {cell.anchor, cell.position + Vec2(0.0f, -40.0f), {cell.size.x, cell.size.y - 40.0f}};
}

// The units on display against the display capacity, under its caption.
engine::Text& FillCounter(HudBuilder& hud, engine::Transform& panel, const std::string& name,
                          const HudPlace& cell) {
  Caption(hud, panel, name + "Baslik", cell, "On display");
  return hud.Label(panel, name, ValueRow(cell), "0/0", hud_style::kBodyFont);
}

// "Section", and below it the selected section's number and, after a slash, how many there
// are: the number is the rules' label, the count is set here when arranging starts.
void SectionCounter(HudBuilder& hud, engine::Transform& panel, const HudPlace& cell) {
  game::GameManager& manager = hud.manager();
  Caption(hud, panel, "RafSutunBaslik", cell, "Section");
  HudPlace number = ValueRow(cell);
  number.size.x = cell.size.x / 2;
  manager.RafSutunText =
      engine::Ref<engine::Text>(hud.Label(panel, "RafSutunText", number, "1", hud_style::kTitleFont,
                                          engine::TextAlignment::MiddleRight));
  HudPlace count = number;
  count.position.x += number.size.x;
  engine::Text& total = hud.Label(panel, "RafSayisiText", count, "/1", hud_style::kTitleFont,
                                  engine::TextAlignment::MiddleLeft);
  engine::GameObject* prompt = manager.NesneDuzenlemePanel.get();
  engine::GameObject* arrange = prompt ? prompt->FindChild("RafDuzenleBtn") : nullptr;
  engine::Button* button = arrange ? arrange->GetComponent<engine::Button>() : nullptr;
  if (!button) return;
  button->onClick.AddListener(
      [owner = engine::Ref<game::GameManager>(manager), label = engine::Ref<engine::Text>(total)] {
        if (owner && label && owner->StokSanalNesne) {
          label->SetText("/" + std::to_string(owner->rafSutunSinir + 1));
        }
      });
}

void BuildStockControls(HudBuilder& hud, engine::Transform& canvas) {
  game::GameManager& manager = hud.manager();
  engine::Image& panel = hud.Panel(canvas, "StokePanel", ControlsPlace(2));
  engine::Transform& at = panel.transform();
  // Top row: the section stepper and taking a unit back; bottom row: the display fill, the
  // stocker and done.
  hud.TextButton(at, "rafYonetGeriBtn", Cell(0, 0.0f, 110.0f), "<")
      .onClick.AddCall(manager, "rafYonet", -1);
  SectionCounter(hud, at, Cell(0, 124.0f, 240.0f));
  hud.TextButton(at, "rafYonetIleriBtn", Cell(0, 378.0f, 110.0f), ">")
      .onClick.AddCall(manager, "rafYonet", 1);
  hud.TextButton(at, "RafNesneKaldirBtn", Cell(0, 516.0f, 244.0f), "Take back", hud_style::kDanger)
      .onClick.AddCall(manager, "RafNesneKaldir");
  manager.StokKapText =
      engine::Ref<engine::Text>(FillCounter(hud, at, "StokKapText", Cell(1, 0.0f, 300.0f)));
  engine::Button& stocker = hud.TextButton(at, "ReyoncuEkleBtn", Cell(1, 314.0f, 206.0f), "Stocker",
                                           hud_style::kButton, hud_style::kSmallFont);
  manager.ReyoncuEkleBtn = Hidden(stocker.gameObject());
  BindDone(
      hud.TextButton(at, "StokeBitirBtn", Cell(1, 534.0f, 226.0f), "Done", hud_style::kConfirm),
      manager);
  manager.StokePanel = Hidden(panel.gameObject());
}

void BuildRegisterControls(HudBuilder& hud, engine::Transform& canvas) {
  game::GameManager& manager = hud.manager();
  engine::Image& panel = hud.Panel(canvas, "KasaPanel", ControlsPlace(1));
  engine::Transform& at = panel.transform();
  manager.KasaStokKapText =
      engine::Ref<engine::Text>(FillCounter(hud, at, "KasaStokKapText", Cell(0, 0.0f, 240.0f)));
  const HudPlace scanCell = Cell(0, 254.0f, 272.0f);
  engine::Button& scan = hud.TextButton(at, "UrunOkutBtn", scanCell, "Scan");
  manager.UrunOkutBtn = Hidden(scan.gameObject());
  engine::Button& close =
      hud.TextButton(at, "KasaCloseBtn", Cell(0, 540.0f, 220.0f), "Done", hud_style::kConfirm);
  BindDone(close, manager);
  BuildPaymentControls(hud, canvas, at, scanCell, close);
  manager.KasaPanel = Hidden(panel.gameObject());
}

}  // namespace

void BuildShelfPanels(HudBuilder& hud, engine::Transform& canvas) {
  BuildStockList(hud, canvas);
  BuildStockControls(hud, canvas);
  BuildRegisterControls(hud, canvas);
}

}  // namespace content
