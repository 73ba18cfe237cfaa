// The tablet's build menu: one button per store-object type, the locked groups under covers
// that sell them.

#include <cstdlib>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "content/GameLevel/HudPanels.h"
#include "content/GameLevel/HudWidgets.h"
#include "content/GameLevel/StoreFixtures.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/GameLevel/GameManager.h"

namespace content {

namespace {

using Manager = game::GameManager;

constexpr int kColumns = 5;
const HudGrid kGrid{{20.0f, 90.0f}, {210.0f, 200.0f}, {16.0f, 16.0f}};

struct Cell {
  int column = 0;
  int row = 0;
};

// A run of buttons side by side on one row: one menu group.
struct Run {
  Cell first;
  int count = 0;
};

// The open types come first, then each locked group in order, its types side by side so one
// cover hides exactly them; a group that would not fit on the rest of a row starts the next.
struct MenuLayout {
  std::vector<Cell> cells;  // by object type
  std::vector<Run> groups;  // by lock group
};

MenuLayout LayOut(std::span<const FixtureType> fixtures, int lockGroups) {
  MenuLayout layout;
  layout.cells.resize(fixtures.size());
  Cell next;
  for (int group = kAlwaysUnlocked; group < lockGroups; ++group) {
    std::vector<int> types;
    for (const FixtureType& fixture : fixtures) {
      if (fixture.buildGroup == group) types.push_back(fixture.type);
    }
    if (next.column > 0 && next.column + static_cast<int>(types.size()) > kColumns) {
      next = {0, next.row + 1};
    }
    if (group != kAlwaysUnlocked) {
      if (types.empty())
        engine::Log::Warning("Build menu group " + std::to_string(group) +
                             " holds no store object");
      layout.groups.push_back({next, static_cast<int>(types.size())});
    }
    for (int type : types) {
      layout.cells[static_cast<std::size_t>(type)] = next;
      if (++next.column == kColumns) next = {0, next.row + 1};
    }
  }
  return layout;
}

std::string Indexed(const char* name, int index) {
  return name + ("[" + std::to_string(index) + "]");
}

// Long titles go on two lines, broken at the space nearest their middle, to fit a button.
std::string OnTwoLines(std::string_view title) {
  constexpr std::size_t kLineLength = 12;
  std::string text(title);
  if (text.size() <= kLineLength) return text;
  const auto fromMiddle = [middle = static_cast<long>(text.size() / 2)](std::size_t at) {
    return std::labs(static_cast<long>(at) - middle);
  };
  std::size_t best = std::string::npos;
  for (std::size_t i = text.find(' '); i != std::string::npos; i = text.find(' ', i + 1)) {
    if (best == std::string::npos || fromMiddle(i) < fromMiddle(best)) best = i;
  }
  if (best != std::string::npos) text[best] = '\n';
  return text;
}

int PriceAt(const std::vector<int>& prices, int index) {
  return index < static_cast<int>(prices.size()) ? prices[static_cast<std::size_t>(index)] : 0;
}

// A caption over a price in yellow, the look of every button on this page.
void CaptionAndPrice(HudBuilder& hud, engine::Transform& button, const HudPlace& place,
                     const std::string& caption, int price) {
  const engine::Vec2 half{place.size.x - 20.0f, place.size.y / 2.0f - 10.0f};
  const std::string owner = button.gameObject().name();
  hud.Label(button, owner + "Text", {{0.5f, 1.0f}, {0.0f, -10.0f}, half}, caption,
            hud_style::kSmallFont);
  hud.Label(button, owner + "Fiyat", {{0.5f, 0.0f}, {0.0f, 10.0f}, half}, hud.Money(price),
            hud_style::kBodyFont)
      .color = hud_style::kMoney;
}

void BuildObjectButton(HudBuilder& hud, engine::Transform& page, const FixtureType& fixture,
                       Cell cell) {
  Manager& manager = hud.manager();
  const HudPlace place = kGrid.Cell(cell.column, cell.row);
  engine::Button& button = hud.Button(page, Indexed("MagazaNesneUretBtn", fixture.type), place);
  button.onClick.AddCall(manager, "MagazaNesneUret", fixture.type);
  // The menu goes away with the choice; the minimap comes back with it.
  button.onClick.AddListener([owner = engine::Ref<Manager>(manager)] {
    if (owner && !(owner->TabletPanel && owner->TabletPanel->activeSelf())) {
      owner->TabletAcKapat(true);
    }
  });
  CaptionAndPrice(hud, button.transform(), place, OnTwoLines(fixture.title),
                  PriceAt(manager.NesneFiyatlari, fixture.type));
}

// A cover over the group's buttons; pressing it buys the group.
void BuildLock(HudBuilder& hud, engine::Transform& page, int group, Run run) {
  Manager& manager = hud.manager();
  const HudPlace place = kGrid.Span(run.first.column, run.first.row, std::max(run.count, 1));
  engine::Button& cover =
      hud.Button(page, Indexed("BuildMarketKilitler", group), place, hud_style::kLock);
  cover.onClick.AddCall(manager, "BMarketKilitAc", group);
  CaptionAndPrice(hud, cover.transform(), place, "Unlock",
                  PriceAt(manager.MarketKilitFiyatlari, group));
  manager.BuildMarketKilitler.emplace_back(cover.gameObject());
}

}  // namespace

void BuildBuildMenu(HudBuilder& hud, engine::Transform& page) {
  Manager& manager = hud.manager();
  hud.Label(page, "NesneMenuTitle", {{0.0f, 1.0f}, {20.0f, -15.0f}, {600.0f, 60.0f}}, "Build",
            hud_style::kTitleFont, engine::TextAlignment::MiddleLeft);
  const std::span<const FixtureType> fixtures = FixtureTypes();
  const int lockGroups = static_cast<int>(manager.MarketKilitFiyatlari.size());
  const MenuLayout layout = LayOut(fixtures, lockGroups);
  for (const FixtureType& fixture : fixtures) {
    BuildObjectButton(hud, page, fixture, layout.cells[static_cast<std::size_t>(fixture.type)]);
  }
  // Covers come after the buttons so they lie above them and take their taps.
  manager.BuildMarketKilitler.clear();
  for (int group = 0; group < lockGroups; ++group) {
    BuildLock(hud, page, group, layout.groups[static_cast<std::size_t>(group)]);
  }
}

}  // namespace content
