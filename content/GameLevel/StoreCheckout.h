#pragma once

#include "engine/core/Math.h"

namespace engine {
class GameObject;
}
namespace game {
class RafKontrol;
}

namespace content {

// How far the till's price label floats above the customer point, and toward the counter.
inline constexpr engine::Vec3 kPriceLabelOffset{0.0f, 2.1f, 0.8f};

// A register's line on its customer point: the queue controller, reading the counter from
// `rk`, and the price label above the till, empty until a customer shows its payment.
void AddCheckoutLine(engine::GameObject& point, game::RafKontrol& rk);

}  // namespace content
