#pragma once

#include <string>
#include <vector>

#include "tests/reliability/StoreReader.h"
#include "tests/reliability/StoreState.h"

namespace reliability {

// The harness's books of one state (`books`) against a store found: the money put in against
// Para, the placed objects and what orders cost; each product's units handed out and ordered
// against its stock, its items on shelves and the order under way; the boxes collected and not
// used up against the stock room and the racks; and the display and rack counts against the
// shelves. Each entry tells one that does not balance.
std::vector<std::string> Imbalances(const StoreState& books, const StoreState& found,
                                    const Prices& prices);

// Where the running game's signs of the order under way and of the racks disagree with its
// saved settings: the flag, the boxes waiting on each pick-up point (there once the saved
// seconds are 0), the saved units, and the boxes counted on racks against `rackBoxes`.
std::vector<std::string> SignsDiffer(const GameView& view, int rackBoxes);

}  // namespace reliability
