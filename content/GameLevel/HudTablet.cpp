// The in-game tablet: one page at a time, picked by the tabs down its left side.

#include <string>
#include <vector>

#include "content/GameLevel/HudPanels.h"
#include "content/GameLevel/HudWidgets.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/GameLevel/GameManager.h"

namespace content {

namespace {

using engine::Vec2;
using Page = engine::Ref<engine::GameObject>;

struct TabletPage {
  const char* name;
  const char* button;  // the tab's name
  const char* caption;
  void (*build)(HudBuilder&, engine::Transform&);
  void (*bindTab)(HudBuilder&, engine::Button&) = nullptr;  // besides showing the page
};

// The build menu comes first: it is the page the tablet opens on.
constexpr std::size_t kOrderPage = 1;
constexpr TabletPage kPages[] = {
    {"NesneMenuPanel", "NesneMenuBtn", "Build", BuildBuildMenu},
    {"UrunSiparisPanel", "UrunSiparisBtn", "Order", BuildOrderMenu},
    {"SatisFiyatPanelSayfa", "SatisFiyatMenuBtn", "Prices", BuildPricesPage, BindPricesTab},
    {"ReklamMenuPanel", "ReklamMenuBtn", "Advertising", BuildAdsPage},
    {"CalisanPanel", "CalisanMenuBtn", "Staff", BuildEmployeesPage, BindEmployeesTab},
    {"AyarlarPanel", "AyarlarBtn", "Settings", BuildSettingsPage},
};

constexpr Vec2 kTabletSize{1500.0f, 880.0f};
constexpr float kTabWidth = 260.0f;

void ShowOnly(const std::vector<Page>& pages, const Page& shown) {
  for (const Page& page : pages) {
    if (page) page->SetActive(page == shown);
  }
}

// Shown while the player stands at the wholesaler: opens the tablet on the order page. Made
// before the tablet, so the open tablet lies over it; bound once the pages exist.
engine::Button& BuildWholesalerButton(HudBuilder& hud, engine::Transform& canvas) {
  engine::Button& button =
      hud.TextButton(canvas, "ToptanciBtn", {{0.5f, 0.0f}, {0.0f, 200.0f}, {380.0f, 110.0f}},
                     "Order here", hud_style::kConfirm);
  button.gameObject().SetActive(false);
  hud.manager().ToptanciBtn = engine::Ref<engine::GameObject>(button.gameObject());
  return button;
}

void BindWholesalerButton(engine::Button& button, game::GameManager& manager,
                          engine::GameObject& tablet, const std::vector<Page>& pages) {
  SetActiveOnClick(button, tablet, true);
  button.onClick.AddListener([pages, order = pages[kOrderPage]] { ShowOnly(pages, order); });
  button.onClick.AddCall(manager, "TabletAcKapat", false);
  button.onClick.AddCall(manager, "StoreUrunPanelAc");
}

// Opening hides the minimap and the frame rate, closing brings them back (the rules'
// TabletAcKapat does both).
void BuildOpenButton(HudBuilder& hud, engine::Transform& canvas, engine::GameObject& tablet) {
  engine::Button& open = hud.TextButton(
      canvas, "TabletAcBtn", {{1.0f, 1.0f}, {-30.0f, -410.0f}, {170.0f, 110.0f}}, "Tablet");
  SetActiveOnClick(open, tablet, true);
  open.onClick.AddCall(hud.manager(), "TabletAcKapat", false);
  // The tablet opens on the page it was closed on: an order page shown again starts empty.
  open.onClick.AddListener([owner = engine::Ref<game::GameManager>(hud.manager())] {
    if (owner && owner->UrunSiparisPanel && owner->UrunSiparisPanel->activeSelf()) {
      owner->StoreUrunPanelAc();
    }
  });
}

}  // namespace

void BuildTablet(HudBuilder& hud, engine::Transform& canvas) {
  game::GameManager& manager = hud.manager();
  engine::Button& wholesaler = BuildWholesalerButton(hud, canvas);
  engine::Image& tablet =
      hud.Panel(canvas, "TabletPanel", {{0.5f, 0.5f}, {0.0f, 0.0f}, kTabletSize});
  BuildOpenButton(hud, canvas, tablet.gameObject());

  const Vec2 pageSize{kTabletSize.x - kTabWidth - 60.0f, kTabletSize.y - 60.0f};
  const HudGrid tabs{{20.0f, 90.0f}, {kTabWidth, 110.0f}, {0.0f, 16.0f}};
  std::vector<Page> pages;
  std::vector<engine::Button*> tabButtons;
  int row = 0;
  for (const TabletPage& tab : kPages) {
    engine::Image& page = hud.Panel(tablet.transform(), tab.name,
                                    {{1.0f, 0.0f}, {-30.0f, 30.0f}, pageSize}, hud_style::kCard);
    tab.build(hud, page.transform());
    pages.emplace_back(page.gameObject());
    engine::Button& tabButton =
        hud.TextButton(tablet.transform(), tab.button, tabs.Cell(0, row++), tab.caption);
    if (tab.bindTab) tab.bindTab(hud, tabButton);
    tabButtons.push_back(&tabButton);
  }
  for (std::size_t i = 0; i < pages.size(); ++i) {
    tabButtons[i]->onClick.AddListener([pages, shown = pages[i]] { ShowOnly(pages, shown); });
  }
  // Every opening of the order page starts with an empty invoice.
  tabButtons[kOrderPage]->onClick.AddCall(manager, "StoreUrunPanelAc");
  ShowOnly(pages, pages.front());
  BindWholesalerButton(wholesaler, manager, tablet.gameObject(), pages);
  // An order placed hides its page: the tablet closes with it, to open on the first page again.
  if (auto* order = manager.KargoSiparisBtn
                        ? manager.KargoSiparisBtn->GetComponent<engine::Button>()
                        : nullptr) {
    order->onClick.AddListener([pages, owner = engine::Ref<game::GameManager>(manager),
                                tablet = Page(tablet.gameObject())] {
      if (!owner || pages[kOrderPage]->activeSelf()) return;
      ShowOnly(pages, pages.front());
      if (tablet) tablet->SetActive(false);
      owner->TabletAcKapat(true);
    });
  }

  engine::Button& close =
      hud.TextButton(tablet.transform(), "TabletKapatBtn",
                     {{0.0f, 1.0f}, {20.0f, -20.0f}, {110.0f, 60.0f}}, "X", hud_style::kDanger);
  SetActiveOnClick(close, tablet.gameObject(), false);
  close.onClick.AddCall(manager, "TabletAcKapat", true);

  tablet.gameObject().SetActive(false);
  manager.TabletPanel = engine::Ref<engine::GameObject>(tablet.gameObject());
}

}  // namespace content
