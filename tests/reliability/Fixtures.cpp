/*
 * Keeps the fixture table, where an entry's position is its type number, so reordering or
 * inserting entries changes what existing type numbers mean.
 */
#include "tests/reliability/Fixtures.h"

#include <array>

namespace reliability {

namespace {

// Length is 0.5 m per item slot and 0.3 m of ends (a register has 0.6 m more for its till).
constexpr std::array<Fixture, 13> kFixtures{{
    {"SmallShelf_0", 3.3f, 0.55f, 3, 6, ShelfKind::Goods},
    {"StockRack_1", 2.3f, 0.65f, 2, 4, ShelfKind::Rack},
    {"CashRegister_2", 3.4f, 0.8f, 1, 5, ShelfKind::Register},
    {"BoxShelf_3", 2.8f, 0.55f, 3, 5, ShelfKind::Boxes},
    {"PottedPlant_4", 0.75f, 0.75f, 0, 0, ShelfKind::None},
    {"TallShelf_5", 4.3f, 0.55f, 4, 8, ShelfKind::Goods},
    {"ChilledDisplay_6", 3.3f, 0.75f, 3, 6, ShelfKind::Goods},
    {"ExpressRegister_7", 3.4f, 0.8f, 1, 5, ShelfKind::Register},
    {"LongGondola_8", 5.3f, 0.55f, 6, 10, ShelfKind::Goods},
    {"LargeStockRack_9", 2.3f, 0.65f, 4, 4, ShelfKind::Rack},
    {"FreezerChest_10", 4.3f, 1.1f, 2, 8, ShelfKind::Goods},
    {"LargeBoxShelf_11", 3.3f, 0.55f, 4, 6, ShelfKind::Boxes},
    {"Fountain_12", 2.4f, 2.4f, 0, 0, ShelfKind::None},
}};

}  // namespace

// The span views a constant with static lifetime, so it stays valid for the whole run.
std::span<const Fixture> Fixtures() {
  return kFixtures;
}

std::optional<int> FixtureTypeNamed(std::string_view name) {
  for (std::size_t i = 0; i < kFixtures.size(); ++i) {
    // The type comes from the position, not from the digits in the name: "StockRack_1" gives 1
    // because it is the second entry. Only an exact match counts.
    if (kFixtures[i].name == name) return static_cast<int>(i);
  }
  return std::nullopt;
}

}  // namespace reliability
