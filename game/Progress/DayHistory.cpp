/*
 * Keeps a seven-day window of results in the settings as two families of integer keys, one value
 * of each per day index. Recording a day reads the whole window first and then rewrites it shifted
 * by one place.
 */
#include "game/Progress/DayHistory.h"

#include <algorithm>

#include "engine/storage/SettingsStore.h"
#include "game/Progress/Keys.h"

namespace game {

DayHistory ReadDayHistory(const engine::SettingsStore& settings) {
  DayHistory history{};
  for (int day = 0; day < kHistoryDays; ++day) {
    // An edited or corrupt value never draws a bar below the axis.
    history[day].takings = std::max(0, settings.GetInt(keys::Family(keys::GunKazanc, day)));
    history[day].itemsSold = std::max(0, settings.GetInt(keys::Family(keys::GunSatilan, day)));
  }
  return history;
}

void RecordDay(engine::SettingsStore& settings, DayResult day) {
  // The old window is copied before the first write. Shifting in place from index 0 upwards would
  // spread the new day over all the others; before[6] is the day that is dropped.
  const DayHistory before = ReadDayHistory(settings);
  auto write = [&settings](int index, DayResult result) {
    settings.SetInt(keys::Family(keys::GunKazanc, index), std::max(0, result.takings));
    settings.SetInt(keys::Family(keys::GunSatilan, index), std::max(0, result.itemsSold));
  };
  write(0, day);
  for (int index = 1; index < kHistoryDays; ++index) write(index, before[index - 1]);
}

}  // namespace game
