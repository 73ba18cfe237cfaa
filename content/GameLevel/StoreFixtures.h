#pragma once

#include <span>
#include <string_view>

#include "engine/render/Color.h"

namespace engine {
class GameObject;
}

// The 13 kinds of store object the player can buy, and how each template is put together.
namespace content {

enum class FixtureKind {
  DisplayShelf,
  ChilledDisplay,
  FreezerChest,
  BoxShelf,
  StockRack,
  Register,
  Plant,
  Fountain,
};

// What a palette colour is laid on.
enum class Surface { Painted, Wood, Steel, Stone };

struct FixturePalette {
  engine::Color frame;  // uprights, cabinet, pot, basin
  engine::Color board;  // shelves, counter top, soil, water
  engine::Color trim;   // rails, signs, beams, till, foliage
  Surface frameSurface = Surface::Painted;
  Surface boardSurface = Surface::Painted;
};

inline constexpr int kAlwaysUnlocked = -1;

struct FixtureType {
  int type;  // object type, the only digits of `templateName`
  std::string_view templateName;
  std::string_view title;  // what the build menu calls it
  FixtureKind kind;
  int sections;
  int rafSinir;      // items per section, 0.5 apart
  int buildGroup;    // the build menu's lock group, or kAlwaysUnlocked
  float firstLevel;  // height of the lowest section (shelves and racks)
  float levelPitch;  // height between sections stacked above each other
  bool deluxe;       // the dearer model of its kind, with extra trim
  FixturePalette palette;
};

inline constexpr int kFixtureTypeCount = 13;

// Every store-object type, by type index.
std::span<const FixtureType> FixtureTypes();

// Fills a template root: RafKontrol and the children by role (0 placement visual, 1 body with
// the sections and the selection volume, 2 trim with the solid obstacle, 3 section marker,
// 4 arranging viewpoint, 5 customer point, 6 employee point), in placement appearance.
void BuildFixture(engine::GameObject& root, const FixtureType& fixture);

}  // namespace content
