/*
 * Turns doubtful numbers into usable ints: a bad index falls back to 0, while sums and floats are
 * clamped to the limits of int.
 */
#include "game/Progress/SettingChecks.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "engine/log/Log.h"
#include "engine/storage/SettingsStore.h"

namespace game {

int IndexSetting(const engine::SettingsStore& settings, std::string_view key, int count,
                 bool warn) {
  const int value = settings.GetInt(key);
  // With a count of 0 nothing passes, yet the result is still 0, so a caller with an empty list
  // must not index it.
  if (value >= 0 && value < count) return value;
  if (warn) {
    engine::Log::Warning("Setting " + std::string(key) + " = " + std::to_string(value) +
                         " is not one of 0.." + std::to_string(count - 1) + "; using 0");
  }
  return 0;
}

int SaturatingAdd(int a, int b) {
  // 64 bits hold the sum of two ints: INT_MAX + 1 becomes 2147483648 here and is clamped to
  // 2147483647.
  const std::int64_t sum = std::int64_t{a} + b;
  return static_cast<int>(std::clamp<std::int64_t>(sum, std::numeric_limits<int>::min(),
                                                   std::numeric_limits<int>::max()));
}

int WholePart(float value) {
  // NaN has to go first, as clamp would let it through to an undefined cast.
  if (std::isnan(value)) return 0;
  // The float nearest INT_MAX rounds up past it, so compare in double.
  const double whole = std::trunc(static_cast<double>(value));
  return static_cast<int>(
      std::clamp<double>(whole, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace game
