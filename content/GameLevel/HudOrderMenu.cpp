// The tablet's order page. Its product buttons go on a grid of six columns in product index
// order (kGrid); the three locked groups of goods are the grid's last three rows, each under a
// cover that sells it.

#include <string>

#include "content/GameLevel/HudPanels.h"
#include "content/GameLevel/HudWidgets.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/GameLevel/GameManager.h"

namespace content {

namespace {

constexpr int kColumns = 6;
constexpr int kFirstLockedRow = 3;  // goods 0..17 are open from the start
constexpr int kLockGroups = 3;      // goods 18..23, 24..29, 30..32

const HudGrid kGrid{{20.0f, 90.0f}, {110.0f, 96.0f}, {8.0f, 8.0f}};

}  // namespace

void BuildOrderMenu(HudBuilder& hud, engine::Transform& page) {
  game::GameManager& manager = hud.manager();
  hud.Label(page, "UrunSiparisTitle", {{0.0f, 1.0f}, {20.0f, -15.0f}, {600.0f, 60.0f}}, "Order",
            hud_style::kTitleFont, engine::TextAlignment::MiddleLeft);
  manager.UrunSiparisKilitler.clear();
  for (int group = 0; group < kLockGroups; ++group) {
    const std::string index = "[" + std::to_string(group) + "]";
    const HudPlace place = kGrid.Span(0, kFirstLockedRow + group, kColumns);
    engine::Button& cover =
        hud.Button(page, "UrunSiparisKilitler" + index, place, hud_style::kLock);
    cover.onClick.AddCall(manager, "UrunSiparisKilitAc", group);
    hud.Label(
           cover.transform(), "UrunSipKilitText" + index, {{0.5f, 0.5f}, {0.0f, 0.0f}, place.size},
           "Unlock  " + hud.Money(game::GameManager::kUrunSiparisKilitFiyati), hud_style::kBodyFont)
        .color = hud_style::kMoney;
    manager.UrunSiparisKilitler.emplace_back(cover.gameObject());
  }
}

}  // namespace content
