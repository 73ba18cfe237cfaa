/*
 * Works out the garage's prices, ratings and level progress from the arguments and the header's
 * tables alone, so the same input gives the same result.
 */
#include "game/Garage/GarageRules.h"

#include <algorithm>
#include <cmath>

namespace game::garage {

bool IsBuyableVehicle(int vehicle) {
  return vehicle >= 1 && vehicle < kVehicleCount;
}

int VehicleRating(int vehicle) {
  return vehicle + 1;
}

int VehicleCapacity(int vehicle) {
  return 4 * vehicle + 4;
}

int StorePrice(int store) {
  return store * kStorePriceStep;
}

float StoreLevelGain(int store) {
  return static_cast<float>(store) * 0.1f;
}

int LevelIndex(float progress) {
  // A damaged setting (NaN, huge) reads as no progress rather than an undefined cast.
  const double scaled = std::floor(static_cast<double>(kLevelNames.size()) * progress);
  if (!std::isfinite(scaled)) return 0;
  // A finite but huge value is held inside int's range, since casting one beyond it is undefined.
  return static_cast<int>(std::clamp(scaled, -1e9, 1e9));
}

std::string_view LevelName(float progress) {
  // Progress 1.0 gives index 6, one past the last name, and is held at 5.
  const int last = static_cast<int>(kLevelNames.size()) - 1;
  return kLevelNames[static_cast<std::size_t>(std::clamp(LevelIndex(progress), 0, last))];
}

float AddLevel(float fill, float gain) {
  return std::min(fill + gain, 1.0f);
}

}  // namespace game::garage
