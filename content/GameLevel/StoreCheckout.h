#pragma once

#include "engine/core/Math.h"

namespace engine {
class GameObject;
}
namespace game {
class RafKontrol;
}

namespace content {

// Where the till's price label stands from the customer point: over the counter, beside the
// customer and low enough for the player at the till to read.
inline constexpr engine::Vec3 kPriceLabelOffset{-0.45f, 1.4f, 0.75f};

// A register's line on its customer point: the queue controller, reading the counter from
// `rk`, and the price label above the till, empty until a customer shows its payment.
void AddCheckoutLine(engine::GameObject& point, game::RafKontrol& rk);

}  // namespace content
