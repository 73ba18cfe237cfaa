#pragma once

#include <array>

namespace engine {
class SettingsStore;
}

namespace game {

// The takings and items sold of the last days, kept in the settings so the finish panel can
// show whether the store is growing.
struct DayResult {
  int takings = 0;
  int itemsSold = 0;
};

inline constexpr int kHistoryDays = 7;
using DayHistory = std::array<DayResult, kHistoryDays>;  // 0 the most recent day

DayHistory ReadDayHistory(const engine::SettingsStore& settings);
// Pushes `day` in as the most recent; the oldest falls out. Negative values are kept as 0.
void RecordDay(engine::SettingsStore& settings, DayResult day);

}  // namespace game
