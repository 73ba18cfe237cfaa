#include "game/Vehicles/FuelRules.h"

#include <algorithm>
#include <cmath>

#include "game/Checkout/PaymentRules.h"

namespace game::fuel {

float Burnt(float fill, bool throttleWithEngineRunning) {
  if (!throttleWithEngineRunning) return fill;
  return std::max(0.0f, fill - kBurnPerFrame);
}

bool IsLow(float fill) {
  return fill <= kLow;
}

int Price(float pumped) {
  // A sum of pump steps carries float residue: 0.01 of a tank may add up to 0.0099999, whose
  // 1.49999 would round down where 1.5 rounds to 2. The amount is taken to a thousandth first.
  const double amount = std::round(static_cast<double>(pumped) * kFullTankPrice * 1000.0) / 1000.0;
  return checkout::BookedMoney(static_cast<float>(amount));
}

float PumpStep(float fill, float pumped, int money) {
  if (!(fill < 1.0f) || money <= 0 || Price(pumped) >= money) return 0.0f;
  return std::min(kPumpStep, 1.0f - std::max(fill, 0.0f));
}

int Charge(float pumped, int money) {
  if (money <= 0) return 0;
  return std::clamp(Price(pumped), 0, money);
}

}  // namespace game::fuel
