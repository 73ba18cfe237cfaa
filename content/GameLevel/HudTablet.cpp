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

// Below the money badge, which stays in sight while the tablet is open.
constexpr HudPlace kTabletPlace{{0.5f, 0.5f}, {0.0f, -45.0f}, {1500.0f, 910.0f}};
constexpr float kTabWidth = 260.0f;
constexpr float kFrame = 30.0f;  // the tablet's rim right of and below the page
// The rim above the tabs and the page, holding the close button.
constexpr float kHeaderTop = hud_style::kInset + hud_style::kCloseSize.y + 10.0f;

// The pages and their tabs, index for index: the page shown has its tab in the page's colour,
// joined to it, the others look like buttons.
struct Pages {
  std::vector<Page> pages;
  std::vector<engine::Ref<engine::Image>> tabs;

  void Show(std::size_t shown) const {
    for (std::size_t i = 0; i < pages.size(); ++i) {
      if (pages[i]) pages[i]->SetActive(i == shown);
      if (engine::Image* tab = tabs[i].get()) {
        tab->color = i == shown ? hud_style::kCard : hud_style::kButton;
      }
    }
  }
};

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
                          engine::GameObject& tablet, const Pages& pages) {
  SetActiveOnClick(button, tablet, true);
  button.onClick.AddListener([pages] { pages.Show(kOrderPage); });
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
  engine::Image& tablet = hud.Panel(canvas, "TabletPanel", kTabletPlace);
  BuildOpenButton(hud, canvas, tablet.gameObject());

  const Vec2 tabletSize = kTabletPlace.size;
  const Vec2 pageSize{tabletSize.x - kTabWidth - 2.0f * kFrame, tabletSize.y - kHeaderTop - kFrame};
  const HudGrid tabs{{hud_style::kInset, kHeaderTop}, {kTabWidth, 110.0f}, {0.0f, 16.0f}};
  Pages pages;
  std::vector<engine::Button*> tabButtons;
  int row = 0;
  for (const TabletPage& tab : kPages) {
    engine::Image& page = hud.Panel(tablet.transform(), tab.name,
                                    {{1.0f, 0.0f}, {-kFrame, kFrame}, pageSize}, hud_style::kCard);
    tab.build(hud, page.transform());
    pages.pages.emplace_back(page.gameObject());
    engine::Button& tabButton =
        hud.TextButton(tablet.transform(), tab.button, tabs.Cell(0, row++), tab.caption);
    if (tab.bindTab) tab.bindTab(hud, tabButton);
    pages.tabs.emplace_back(tabButton.gameObject().GetComponent<engine::Image>());
    tabButtons.push_back(&tabButton);
  }
  for (std::size_t i = 0; i < tabButtons.size(); ++i) {
    tabButtons[i]->onClick.AddListener([pages, i] { pages.Show(i); });
  }
  // Every opening of the order page starts with an empty invoice.
  tabButtons[kOrderPage]->onClick.AddCall(manager, "StoreUrunPanelAc");
  pages.Show(0);
  BindWholesalerButton(wholesaler, manager, tablet.gameObject(), pages);
  // An order placed hides its page: the tablet closes with it, to open on the first page again.
  if (auto* order = manager.KargoSiparisBtn
                        ? manager.KargoSiparisBtn->GetComponent<engine::Button>()
                        : nullptr) {
    order->onClick.AddListener([pages, owner = engine::Ref<game::GameManager>(manager),
                                tablet = Page(tablet.gameObject())] {
      if (!owner || pages.pages[kOrderPage]->activeSelf()) return;
      pages.Show(0);
      if (tablet) tablet->SetActive(false);
      owner->TabletAcKapat(true);
    });
  }

  // In the rim's top-right corner, above the page.
  engine::Button& close =
      hud.CloseButton(tablet.transform(), "TabletKapatBtn", tablet.gameObject());
  close.onClick.AddCall(manager, "TabletAcKapat", true);

  tablet.gameObject().SetActive(false);
  manager.TabletPanel = engine::Ref<engine::GameObject>(tablet.gameObject());
}

}  // namespace content
