#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace reliability {

// What a store object's shelves take, as far as the harness arranges them.
enum class ShelfKind {
  None,      // decoration: nothing to arrange
  Goods,     // display shelves, chilled display, freezer: display items
  Boxes,     // box shelves: boxed items
  Rack,      // stock racks: cargo boxes only
  Register,  // arranged from the till panel; the harness leaves them empty
};

// The harness's own account of the store objects: the footprint it plans the floor with (at
// yaw 0, length along x) and the shelves it fills. It follows the store-object templates.
struct Fixture {
  std::string_view name;  // template name; its only digits are the type
  float length;
  float depth;
  int sections;
  int perSection;
  ShelfKind kind;
};

std::span<const Fixture> Fixtures();

// The type whose template name is `name`, if any.
std::optional<int> FixtureTypeNamed(std::string_view name);

inline bool Arrangeable(const Fixture& fixture) {
  return fixture.kind == ShelfKind::Goods || fixture.kind == ShelfKind::Boxes ||
         fixture.kind == ShelfKind::Rack;
}

}  // namespace reliability
