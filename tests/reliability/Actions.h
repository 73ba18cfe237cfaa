#pragma once

#include <vector>

#include "tests/reliability/Rng.h"
#include "tests/reliability/Session.h"

namespace reliability {

// One thing a player does in the first store, chosen by `rng` from what the store allows
// now: change the money or the stock room, buy and place a store object, arrange a shelf or a
// stock rack, move or delete an object, order goods, collect them, sell, send the game to the
// background, restart or quit. Everything goes through the game's own buttons and operations.
void PlayOneAction(Session& session, Rng& rng, const Prices& prices);

// A launch as the player sees it: the start-up frame, the black fade, and on a first run the
// welcome panel closed.
void WaitForStartUp(Session& session);

// Single actions, each ending with a frame. Those that return false found nothing to do (no
// money or room for the chosen object, no shelf) and did nothing.
void SetMoney(Session& session, Rng& rng);
void HandOutStock(Session& session, Rng& rng);
bool BuyAndPlace(Session& session, Rng& rng, const Prices& prices);
bool Arrange(Session& session, Rng& rng);

}  // namespace reliability
