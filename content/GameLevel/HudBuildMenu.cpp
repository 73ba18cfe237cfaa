// The tablet's build menu: one card per store-object type with its picture, name and price; each
// card of a locked group under a lock of its own that sells the group.

#include <cstdlib>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "content/GameLevel/HudPanels.h"
#include "content/GameLevel/HudPictures.h"
#include "content/GameLevel/HudWidgets.h"
#include "content/GameLevel/ModelCardPictures.h"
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
const HudGrid kGrid{{hud_style::kInset, hud_style::kBodyTop}, {210.0f, 214.0f}, {16.0f, 16.0f}};

struct Cell {
  int column = 0;
  int row = 0;
};

// The open types come first, then each locked group in order, its types side by side on one
// row, each under a lock of its own; a group that would not fit on the rest of a row starts the
// next.
struct MenuLayout {
  std::vector<Cell> cells;                // by object type
  std::vector<std::vector<int>> members;  // by lock group, its types in menu order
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
    for (int type : types) {
      layout.cells[static_cast<std::size_t>(type)] = next;
      if (++next.column == kColumns) next = {0, next.row + 1};
    }
    if (group == kAlwaysUnlocked) continue;
    if (types.empty()) {
      engine::Log::Warning("Build menu group " + std::to_string(group) + " holds no store object");
    }
    layout.members.push_back(std::move(types));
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

// A card's rows, top to bottom: the picture, the name, and the price along the bottom (a lock
// says what pressing it buys just above the price).
constexpr float kPictureTop = 6.0f;
constexpr float kPictureSide = 88.0f;  // high; as wide as the picture is for its height
constexpr float kNameTop = 96.0f;
constexpr float kNameHeight = 48.0f;
constexpr int kNameFont = 22;
constexpr float kPadlockSide = 56.0f;
constexpr engine::Color kLockedPicture{0.32f, 0.34f, 0.40f, 1.0f};

// A box `height` high across the card, `top` below its top edge.
HudPlace Row(float top, float height) {
  return {{0.5f, 1.0f}, {0.0f, -top}, {kGrid.cellSize.x - 12.0f, height}};
}

// The drawn picture until the menu first shows, then one of the object's own model.
engine::Image& Picture(HudBuilder& hud, engine::Transform& card, const std::string& name,
                       const FixtureType& fixture, ModelCardPictures& models) {
  engine::Image& picture =
      hud.Panel(card, name, {{0.5f, 1.0f}, {0.0f, -kPictureTop}, engine::Vec2(kPictureSide)},
                engine::Color::white);
  picture.sprite = FixtureIcon(fixture.type);
  picture.raycastTarget = false;
  const auto& recipes = hud.manager().MagazaNesne;
  const auto type = static_cast<std::size_t>(fixture.type);
  models.cards.push_back(
      {engine::Ref<engine::Image>(picture), type < recipes.size() ? recipes[type] : nullptr, {}});
  return picture;
}

engine::Text& Name(HudBuilder& hud, engine::Transform& card, const std::string& name,
                   const FixtureType& fixture) {
  return hud.Label(card, name, Row(kNameTop, kNameHeight), OnTwoLines(fixture.title), kNameFont);
}

// The price along the card's bottom, in yellow.
void Price(HudBuilder& hud, engine::Transform& card, const std::string& name, int price) {
  hud.Label(card, name, Row(kGrid.cellSize.y - 44.0f, 40.0f), hud.Money(price),
            hud_style::kBodyFont)
      .color = hud_style::kMoney;
}

void BuildObjectButton(HudBuilder& hud, engine::Transform& page, const FixtureType& fixture,
                       Cell cell, ModelCardPictures& models) {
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
  const std::string owner = button.gameObject().name();
  engine::Transform& at = button.transform();
  Picture(hud, at, owner + "Resim", fixture, models);
  Name(hud, at, owner + "Text", fixture);
  Price(hud, at, owner + "Fiyat", PriceAt(manager.NesneFiyatlari, fixture.type));
}

// What pressing a lock buys: its card's object, or the whole group it belongs to.
std::string UnlockCaption(int cards) {
  if (cards <= 1) return "Unlock";
  return cards == 2 ? "Unlock both" : "Unlock all " + std::to_string(cards);
}

// An opaque lock over exactly one card: the object greyed under a padlock, its name, and the
// group's price. Pressing it buys the group.
engine::Button& BuildCardLock(HudBuilder& hud, engine::Transform& parent, std::string name,
                              const HudPlace& place, const FixtureType& fixture, int group,
                              int cards, ModelCardPictures& models) {
  Manager& manager = hud.manager();
  engine::Button& lock = hud.Button(parent, std::move(name), place, hud_style::kLock);
  lock.onClick.AddCall(manager, "BMarketKilitAc", group);
  const std::string owner = lock.gameObject().name();
  engine::Transform& at = lock.transform();
  Picture(hud, at, owner + "Resim", fixture, models).color = kLockedPicture;
  constexpr float kPadlockTop = kPictureTop + (kPictureSide - kPadlockSide) / 2.0f;
  engine::Image& padlock = hud.Panel(
      at, owner + "Kilit", {{0.5f, 1.0f}, {0.0f, -kPadlockTop}, engine::Vec2(kPadlockSide)},
      engine::Color::white);
  padlock.sprite = PadlockIcon();
  padlock.raycastTarget = false;
  Name(hud, at, owner + "Text", fixture).color = hud_style::kQuiet;
  hud.Label(at, owner + "Eylem", Row(kNameTop + kNameHeight, 26.0f), UnlockCaption(cards),
            kNameFont);
  Price(hud, at, owner + "Fiyat", PriceAt(manager.MarketKilitFiyatlari, group));
  return lock;
}

// One lock per card of the group. The first is the group's overlay the rules show and hide;
// the others are its children, so they go with it.
void BuildLock(HudBuilder& hud, engine::Transform& page, int group, const MenuLayout& layout,
               std::span<const FixtureType> fixtures, ModelCardPictures& models) {
  const std::vector<int>& members = layout.members[static_cast<std::size_t>(group)];
  const std::string name = Indexed("BuildMarketKilitler", group);
  if (members.empty()) {
    // Nothing to cover: an empty, hidden overlay keeps the rules' list whole.
    engine::GameObject& empty = hud.Group(page, name, {});
    empty.SetActive(false);
    hud.manager().BuildMarketKilitler.emplace_back(empty);
    return;
  }
  const int cards = static_cast<int>(members.size());
  const auto cellOf = [&](int type) { return layout.cells[static_cast<std::size_t>(type)]; };
  const auto fixtureOf = [&](int type) -> const FixtureType& {
    return fixtures[static_cast<std::size_t>(type)];
  };
  const HudPlace first = kGrid.Cell(cellOf(members.front()).column, cellOf(members.front()).row);
  engine::Button& lock =
      BuildCardLock(hud, page, name, first, fixtureOf(members.front()), group, cards, models);
  for (std::size_t k = 1; k < members.size(); ++k) {
    const Cell cell = cellOf(members[k]);
    HudPlace place = kGrid.Cell(cell.column, cell.row);
    place.position -= first.position;
    engine::Button& next = BuildCardLock(hud, lock.transform(), name + "Kart" + std::to_string(k),
                                         place, fixtureOf(members[k]), group, cards, models);
    // A link across the gap to the card before: the two are bought together.
    if (cell.row == cellOf(members[k - 1]).row) {
      hud.Panel(next.transform(), next.gameObject().name() + "Bag",
                {{0.0f, 0.5f}, {-kGrid.gap.x, 0.0f}, {kGrid.gap.x, 36.0f}}, hud_style::kLock)
          .raycastTarget = false;
    }
  }
  hud.manager().BuildMarketKilitler.emplace_back(lock.gameObject());
}

}  // namespace

void BuildBuildMenu(HudBuilder& hud, engine::Transform& page) {
  Manager& manager = hud.manager();
  hud.Title(page, "NesneMenuTitle", "Build", engine::TextAlignment::MiddleLeft);
  const std::span<const FixtureType> fixtures = FixtureTypes();
  const int lockGroups = static_cast<int>(manager.MarketKilitFiyatlari.size());
  const MenuLayout layout = LayOut(fixtures, lockGroups);
  auto& models = page.gameObject().AddComponent<ModelCardPictures>();
  for (const FixtureType& fixture : fixtures) {
    BuildObjectButton(hud, page, fixture, layout.cells[static_cast<std::size_t>(fixture.type)],
                      models);
  }
  // Covers come after the buttons so they lie above them and take their taps.
  manager.BuildMarketKilitler.clear();
  for (int group = 0; group < lockGroups; ++group) {
    BuildLock(hud, page, group, layout, fixtures, models);
  }
}

}  // namespace content
