#pragma once

#include <vector>

#include "tests/reliability/Rng.h"
#include "tests/reliability/Session.h"

namespace reliability {

// One thing a player does in the first store, chosen by `rng` from what the store allows
// now: change the money or the stock room, buy and place a store object, arrange a shelf,
// move or delete an object, send the game to the background, restart or quit. Everything
// goes through the game's own buttons and operations; `prices` are the store objects'.
void PlayOneAction(Session& session, Rng& rng, const std::vector<int>& prices);

}  // namespace reliability
