// The minimap in the top-right corner: the town drawn from its plan, north up, with the store
// markers, the wholesaler, the parked vehicle, the courier task's target and its route along
// the streets, the player's arrow, and a legend below.

#include <iterator>
#include <string>

#include "content/GameLevel/HudPanels.h"
#include "content/GameLevel/HudWidgets.h"
#include "content/GameLevel/MapPictures.h"
#include "content/GameLevel/TownLayout.h"
#include "content/GameLevel/TownParts.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/GameLevel/GameManager.h"
#include "packages/minimap/MapProjection.h"
#include "packages/minimap/Minimap.h"
#include "packages/minimap/RoadRoute.h"

namespace content {

namespace {

using engine::Color;
using engine::Vec2;
using engine::Vec3;

constexpr Vec2 kTopRight{1.0f, 1.0f};
constexpr float kMargin = 30.0f;
constexpr Vec2 kMapSize{360.0f, 180.0f};
constexpr float kPadding = 8.0f;
constexpr float kLegendGap = 6.0f;
constexpr float kLegendRow = 28.0f;
constexpr int kLegendFont = 22;
constexpr float kIconSize = 26.0f;
constexpr float kArrowSize = 30.0f;
constexpr float kTargetSize = 28.0f;
constexpr float kRouteWidth = 5.0f;

// The whole block east to west, and from the blocks behind the wholesaler to those behind
// the back street: twice as wide as it is deep, as the map is.
constexpr minimap::WorldArea kMapArea{{-town::kHalfLength, -46.0f}, {town::kHalfLength, 64.0f}};

constexpr Color kGrass{0.33f, 0.47f, 0.27f, 1.0f};
constexpr Color kPaving{0.60f, 0.60f, 0.58f, 1.0f};
constexpr Color kAsphalt{0.24f, 0.24f, 0.26f, 1.0f};
constexpr Color kYard{0.46f, 0.46f, 0.46f, 1.0f};
constexpr Color kWarehouse{0.42f, 0.50f, 0.62f, 1.0f};
constexpr Color kBlock{0.66f, 0.61f, 0.54f, 1.0f};
constexpr Color kStore{0.78f, 0.42f, 0.26f, 1.0f};
constexpr Color kRoute{0.35f, 0.80f, 1.0f, 1.0f};

Vec3 Centre(const town::Footprint& area) {
  const Vec2 middle = (area.min + area.max) * 0.5f;
  return {middle.x, 0.0f, middle.y};
}

void DrawArea(HudBuilder& hud, engine::Transform& map, const char* name,
              const town::Footprint& area, Color color) {
  const auto corner = [](Vec2 xz) {
    return minimap::ClampToMap(minimap::MapFraction(kMapArea, {xz.x, 0.0f, xz.y}), Vec2(0.0f));
  };
  const Vec2 min = corner(area.min);
  const Vec2 max = corner(area.max);
  if (!(max.x > min.x && max.y > min.y)) return;  // wholly off the map
  engine::Image& image = hud.Panel(map, name, {}, color);
  image.raycastTarget = false;
  engine::RectTransform& box = image.rectTransform();
  box.SetAnchors(min, max);
  box.SetPivot({0.5f, 0.5f});
  box.SetAnchoredPosition({0.0f, 0.0f});
  box.SetSizeDelta({0.0f, 0.0f});
}

// As in the town, the streets along x run on across those along z, sidewalks and all.
void DrawTown(HudBuilder& hud, engine::Transform& map) {
  for (bool alongX : {false, true}) {
    for (const town::Street& street : town::kStreets) {
      if ((street.from.y == street.to.y) != alongX) continue;
      DrawArea(hud, map, "MapSidewalk", town::Asphalt(street, street.sidewalk), kPaving);
      DrawArea(hud, map, "MapStreet", town::Asphalt(street), kAsphalt);
    }
  }
  DrawArea(hud, map, "MapWholesalerYard", town::WholesalerYardFootprint(), kYard);
  DrawArea(hud, map, "MapWholesaler", town::WarehouseFootprint(), kWarehouse);
  for (int i = 0; i < town::kFuelStationCount; ++i) {
    DrawArea(hud, map, "MapFuelStation", town::FuelStationFootprint(i), kYard);
  }
  for (const town::Neighbour& block : town::kNeighbours) {
    DrawArea(hud, map, "MapBlock", {{block.from.x, block.from.z}, {block.to.x, block.to.z}},
             kBlock);
  }
  for (int s = 0; s < game::GameManager::kStoreCount; ++s) {
    DrawArea(hud, map, "MapStore", town::StoreFootprint(s), kStore);
  }
}

// The courier task's route to the parking spots, in the order of KargoParkKonumlar.
minimap::RoadRoute& BuildRoute(HudBuilder& hud, engine::Transform& map, minimap::Minimap& minimap) {
  engine::GameObject& layer = hud.Group(map, "mapnav", {});
  StretchOverParent(layer);
  auto& route = layer.AddComponent<minimap::RoadRoute>();
  for (const town::Street& street : town::kStreets) route.streets.AddStreet(street.from, street.to);
  for (const auto& spot : hud.manager().KargoParkKonumlar) {
    if (spot) route.destinations.push_back(spot->transform().position());
  }
  route.map = engine::Ref<minimap::Minimap>(minimap);
  route.lineColor = kRoute;
  route.lineWidth = kRouteWidth;
  return route;
}

void BuildIcons(HudBuilder& hud, engine::Transform& map, minimap::Minimap& minimap) {
  game::GameManager& manager = hud.manager();
  engine::GameObject& layer = hud.Group(map, "MapIcons", {});
  StretchOverParent(layer);
  minimap.iconLayer = engine::Ref<engine::GameObject>(layer);
  minimap.iconSize = Vec2(kIconSize);
  minimap.AddIcon("MapWholesalerIcon", MapWholesalerPicture(), Centre(town::WarehouseFootprint()));
  for (int i = 0; i < town::kFuelStationCount; ++i) {
    minimap.AddIcon(town::IndexedName("MapFuelIcon", i), MapFuelPicture(),
                    Centre(town::FuelStationFootprint(i)));
  }
  manager.MarketMapimg.clear();
  for (int s = 0; s < game::GameManager::kStoreCount; ++s) {
    const std::string name = town::IndexedName("MarketMapimg", s);
    minimap.AddIcon(name, MapStorePicture(), Centre(town::StoreFootprint(s)));
    auto* marker = minimap.Icon(name)->GetComponent<engine::Image>();
    marker->color = hud_style::kMarkerIdle;
    manager.MarketMapimg.emplace_back(*marker);
  }
  // The game puts it on while the vehicle stands parked.
  manager.AracKonumSprite = MapVehiclePicture();
}

engine::Image& BuildPicture(HudBuilder& hud, engine::Transform& parent, std::string name,
                            const HudPlace& place, engine::TextureRef picture,
                            Color tint = Color::white) {
  engine::Image& image = hud.Panel(parent, std::move(name), place, tint);
  image.sprite = std::move(picture);
  image.raycastTarget = false;
  return image;
}

// Over the icons: the courier task's target, which the game shows while a task runs and the
// route puts on the chosen spot, and the player's arrow on top of everything.
void BuildMarks(HudBuilder& hud, engine::Transform& map, minimap::Minimap& minimap,
                minimap::RoadRoute& route) {
  game::GameManager& manager = hud.manager();
  engine::Image& target =
      BuildPicture(hud, map, "targeticon", {{}, {}, Vec2(kTargetSize)}, MapParkingPicture());
  target.SetEnabled(false);
  manager.targeticon = engine::Ref<engine::Image>(target);
  route.marker = engine::Ref<engine::Image>(target);

  const auto& arrows = MapArrowPictures();
  engine::Image& arrow =
      BuildPicture(hud, map, "MapPlayerArrow", {{}, {}, Vec2(kArrowSize)}, arrows.front());
  minimap.arrow = engine::Ref<engine::Image>(arrow);
  minimap.arrowPictures = arrows;
  // The marker that mirrors whatever the player controls, walking or driving.
  minimap.target = manager.PAracKonum;
}

struct LegendEntry {
  const char* text;
  engine::TextureRef (*picture)();
  Color tint;
};
constexpr LegendEntry kLegend[] = {
    {"You", [] { return MapArrowPictures().front(); }, Color::white},
    {"Parking", MapParkingPicture, Color::white},
    {"Your store", MapStorePicture, Color::white},
    {"Wholesaler", MapWholesalerPicture, Color::white},
    {"Other store", MapStorePicture, hud_style::kMarkerIdle},
    {"Your vehicle", MapVehiclePicture, Color::white},
    {"Fuel", MapFuelPicture, Color::white},
};
constexpr int kLegendColumns = 2;
constexpr int kLegendRows = (std::size(kLegend) + kLegendColumns - 1) / kLegendColumns;

void BuildLegend(HudBuilder& hud, engine::Transform& panel) {
  const float top = kPadding + kMapSize.y + kLegendGap;
  const float width = kMapSize.x / kLegendColumns;
  const HudGrid grid{{kPadding, top}, {width, kLegendRow}, {0.0f, 0.0f}};
  int cell = 0;
  for (const LegendEntry& entry : kLegend) {
    engine::GameObject& row =
        hud.Group(panel, "MapLegendEntry", grid.Cell(cell % kLegendColumns, cell / kLegendColumns));
    ++cell;
    BuildPicture(hud, row.transform(), "MapLegendIcon",
                 {{0.0f, 0.5f}, {4.0f, 0.0f}, Vec2(kIconSize - 4.0f)}, entry.picture(), entry.tint);
    hud.Label(row.transform(), "MapLegendText",
              {{0.0f, 0.5f}, {kIconSize + 6.0f, 0.0f}, {width - kIconSize - 6.0f, kLegendRow}},
              entry.text, kLegendFont, engine::TextAlignment::MiddleLeft);
  }
}

}  // namespace

void BuildMinimap(HudBuilder& hud, engine::Transform& canvas) {
  game::GameManager& manager = hud.manager();
  const Vec2 panelSize{kMapSize.x + 2 * kPadding,
                       kPadding + kMapSize.y + kLegendGap + kLegendRows * kLegendRow + kLegendGap};
  engine::Image& panel =
      hud.Panel(canvas, "MapCanvas", {kTopRight, {-kMargin, -kMargin}, panelSize});
  manager.MapCanvas = engine::Ref<engine::GameObject>(panel.gameObject());

  engine::Image& ground =
      hud.Panel(panel.transform(), "map", {{0.5f, 1.0f}, {0.0f, -kPadding}, kMapSize}, kGrass);
  ground.raycastTarget = false;
  // Everything on the map is placed inside it, so it needs no mask.
  engine::GameObject& map = ground.gameObject();
  auto& minimap = map.AddComponent<minimap::Minimap>();
  minimap.area = kMapArea;
  DrawTown(hud, map.transform());
  minimap::RoadRoute& route = BuildRoute(hud, map.transform(), minimap);
  BuildIcons(hud, map.transform(), minimap);
  BuildMarks(hud, map.transform(), minimap, route);
  BuildLegend(hud, panel.transform());
}

}  // namespace content
