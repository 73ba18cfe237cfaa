#pragma once

#include <cstddef>

#include "tests/reliability/StoreState.h"

namespace reliability {

// What the game's operations do to the store, booked on the harness's state. The box
// accounting follows the game's own rules (game/Supply/CargoRules.h): the harness checks that
// a kill leaves the store whole, not the arithmetic, which has tests of its own.

// RafNesneUret: `product` (a kProducts good or kCargoBox) from the stock room onto the
// section, within the section's size; goods only within the display capacity, while a box adds
// its share to the capacity.
void PutOn(StoreState& state, std::size_t object, int section, int product, int perSection);
// RafNesneKaldir: the section's last item back to the stock room.
void TakeBack(StoreState& state, std::size_t object, int section);

// KutulariHazirla: the invoice paid and its boxes on their way to `point`.
struct Invoice {
  PerProduct units{};
  int price = 0;
  int point = kStorePad;
};
void PlaceOrder(StoreState& state, const Invoice& invoice);
// KargoTopla: the waiting boxes and their goods into the stock room.
void Collect(StoreState& state);
// UrunSatildi: units sold off the display, charged against the boxes.
void BookSale(StoreState& state, int units);

// Frames ran: the boxes come `soonestBy` seconds sooner at the earliest, `latestBy` at the
// latest (a frame that may or may not have run moves only the soonest end).
void Elapse(StoreState& state, float soonestBy, float latestBy);
// What a new launch makes of a state on disk: the flag kept only in memory is gone, the
// countdown goes on from the whole seconds saved, and the cargo boxes are made again in the
// order the layout lists them (the harness keeps `objects` in that order).
void Relaunch(StoreState& state);
// `expected` as the game shows it in `found`: the countdown from the seconds saved, the flag
// kept in memory, and the objects in the order the store holds them, which right after a
// launch is the order they were made in (later, moves put objects last).
StoreState Resumed(StoreState expected, const StoreState& found);
// Whether "BekleyenKargoSure" may read `saved` while the order is `expected`.
bool SavedSecondsFit(int saved, const OrderUnderWay& expected);

}  // namespace reliability
