#pragma once

#include "tests/reliability/Rng.h"
#include "tests/reliability/Session.h"

namespace reliability {

// Goods ordered on the tablet's order page: in the store, or now and then in the wholesaler's
// yard, where everything costs a quarter less and the boxes wait at once (and are mostly
// collected straight away). The page is worked with its buttons or with the operations behind
// them; an invoice over the vehicle's box limit is refused, one the store cannot pay is left.
// False when an order is already under way.
bool OrderGoods(Session& session, Rng& rng, const Prices& prices);

// Waits out the countdown of the order under way, at times in pieces, walks onto its pick-up
// point and collects the boxes. False when no order is under way.
bool CollectOrder(Session& session, Rng& rng);

// Units sold off the display, booked through GameManager.UrunSatildi as customers would.
void SellUnits(Session& session, Rng& rng);

}  // namespace reliability
