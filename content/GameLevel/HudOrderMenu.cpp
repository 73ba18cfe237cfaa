// The tablet's order page: a button per good on a grid of six columns, the everyday goods
// first and each locked group from a row of its own under a cover that sells it, with the
// invoice down the right-hand side (HudInvoice.cpp).

#include <string>
#include <vector>

#include "content/Catalogue/Products.h"
#include "content/GameLevel/HudPanels.h"
#include "content/GameLevel/HudPictures.h"
#include "content/GameLevel/HudWidgets.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/GameLevel/GameManager.h"

namespace content {

namespace {

using engine::Vec2;

constexpr int kColumns = 6;
const HudGrid kGrid{{20.0f, 90.0f}, {128.0f, 108.0f}, {6.0f, 6.0f}};
constexpr float kIconSide = 48.0f;
constexpr int kNameFont = 18;
constexpr int kPriceFont = 22;

struct Cell {
  int column = 0;
  int row = 0;
};

struct GroupRows {
  int first = 0;
  int count = 0;
};

// Where each good's button goes and which rows each locked group fills.
struct OrderLayout {
  std::vector<Cell> cells;        // by product index
  std::vector<GroupRows> groups;  // by order group
};

OrderLayout LayOut() {
  OrderLayout layout;
  layout.cells.resize(kGoodsCount);
  layout.groups.resize(kOrderGroupCount);
  Cell next;
  for (int group = kOpenToOrder; group < kOrderGroupCount; ++group) {
    if (next.column > 0) next = {0, next.row + 1};
    const int first = next.row;
    for (int product = 0; product < kGoodsCount; ++product) {
      if (OrderGroup(product) != group) continue;
      layout.cells[static_cast<std::size_t>(product)] = next;
      if (++next.column == kColumns) next = {0, next.row + 1};
    }
    const int end = next.column > 0 ? next.row + 1 : next.row;
    if (group != kOpenToOrder) {
      layout.groups[static_cast<std::size_t>(group)] = {first, std::max(end - first, 1)};
    }
  }
  return layout;
}

std::string Indexed(const char* name, int index) {
  return name + ("[" + std::to_string(index) + "]");
}

// A button adding the chosen quantity of the good to the invoice: its icon, name and price.
void BuildProductButton(HudBuilder& hud, engine::Transform& page, int product, Cell cell) {
  game::GameManager& manager = hud.manager();
  const HudPlace place = kGrid.Cell(cell.column, cell.row);
  engine::Button& button =
      hud.Button(page, Indexed("StoreUrunBtn", product), place, hud_style::kButton);
  button.onClick.AddCall(manager, "StoreUrunSiparisVer", product);
  engine::Transform& at = button.transform();
  engine::Image& icon =
      hud.Panel(at, Indexed("StoreUrunIcon", product),
                {{0.5f, 1.0f}, {0.0f, -4.0f}, Vec2(kIconSide)}, engine::Color::white);
  icon.sprite = ProductIcon(product);
  icon.raycastTarget = false;
  const Vec2 line{place.size.x - 6.0f, 24.0f};
  hud.Label(at, Indexed("StoreUrunAdi", product), {{0.5f, 1.0f}, {0.0f, -54.0f}, line},
            std::string(ProductAt(product).name), kNameFont);
  const int price = product < static_cast<int>(manager.UrunAlisFiyatlar.size())
                        ? manager.UrunAlisFiyatlar[static_cast<std::size_t>(product)]
                        : 0;
  hud.Label(at, Indexed("StoreUrunFiyat", product), {{0.5f, 0.0f}, {0.0f, 4.0f}, line},
            hud.Money(price), kPriceFont)
      .color = hud_style::kMoney;
}

// An opaque cover over the group's rows, showing the goods it unlocks greyed where their buttons
// are and the price; pressing it buys the group.
void BuildLock(HudBuilder& hud, engine::Transform& page, int group, const OrderLayout& layout) {
  constexpr engine::Color kLockedIcon{0.32f, 0.34f, 0.40f, 1.0f};
  game::GameManager& manager = hud.manager();
  const GroupRows rows = layout.groups[static_cast<std::size_t>(group)];
  HudPlace place = kGrid.Span(0, rows.first, kColumns);
  place.size.y = static_cast<float>(rows.count) * (kGrid.cellSize.y + kGrid.gap.y) - kGrid.gap.y;
  engine::Button& cover =
      hud.Button(page, Indexed("UrunSiparisKilitler", group), place, hud_style::kLock);
  cover.onClick.AddCall(manager, "UrunSiparisKilitAc", group);
  engine::Transform& at = cover.transform();
  const HudGrid cells{{0.0f, 0.0f}, kGrid.cellSize, kGrid.gap};
  for (int product = 0; product < kGoodsCount; ++product) {
    if (OrderGroup(product) != group) continue;
    const Cell cell = layout.cells[static_cast<std::size_t>(product)];
    const HudPlace button = cells.Cell(cell.column, cell.row - rows.first);
    engine::Image& icon = hud.Panel(
        at, Indexed("UrunSipKilitIcon", product),
        {{0.0f, 1.0f},
         {button.position.x + (button.size.x - kIconSide) / 2.0f, button.position.y - 4.0f},
         Vec2(kIconSide)},
        kLockedIcon);
    icon.sprite = ProductIcon(product);
    icon.raycastTarget = false;
  }
  engine::Image& padlock =
      hud.Panel(at, Indexed("UrunSipKilitResim", group),
                {{0.5f, 0.0f}, {-150.0f, 8.0f}, Vec2(40.0f)}, engine::Color::white);
  padlock.sprite = PadlockIcon();
  padlock.raycastTarget = false;
  hud.Label(at, Indexed("UrunSipKilitText", group),
            {{0.5f, 0.0f}, {0.0f, 4.0f}, {place.size.x, 48.0f}},
            "Unlock  " + hud.Money(game::GameManager::kUrunSiparisKilitFiyati),
            hud_style::kBodyFont)
      .color = hud_style::kMoney;
  manager.UrunSiparisKilitler.emplace_back(cover.gameObject());
}

// Shown while the player orders in person at the wholesaler.
void BuildWholesalerNote(HudBuilder& hud, engine::Transform& page) {
  engine::Image& note = hud.Panel(
      page, "SipTinfoPnl", {{0.0f, 1.0f}, {200.0f, -18.0f}, {570.0f, 56.0f}}, hud_style::kConfirm);
  note.raycastTarget = false;
  engine::Text& text = hud.Label(note.transform(), "SipTinfoText", {},
                                 "Wholesaler: 25% off, boxes ready at once", hud_style::kSmallFont);
  StretchOverParent(text.gameObject(), 6.0f);
  note.gameObject().SetActive(false);
  hud.manager().SipTinfoPnl = engine::Ref<engine::GameObject>(note.gameObject());
}

}  // namespace

void BuildOrderMenu(HudBuilder& hud, engine::Transform& page) {
  game::GameManager& manager = hud.manager();
  hud.Title(page, "UrunSiparisTitle", "Order", engine::TextAlignment::MiddleLeft);
  BuildWholesalerNote(hud, page);
  const OrderLayout layout = LayOut();
  for (int product = 0; product < kGoodsCount; ++product) {
    BuildProductButton(hud, page, product, layout.cells[static_cast<std::size_t>(product)]);
  }
  // Covers come after the buttons so they lie above them and take their taps.
  manager.UrunSiparisKilitler.clear();
  for (int group = 0; group < kOrderGroupCount; ++group) BuildLock(hud, page, group, layout);
  BuildInvoice(hud, page);
  manager.UrunSiparisPanel = engine::Ref<engine::GameObject>(page.gameObject());
}

}  // namespace content
