/*
 * Fills the chart's columns from the history, scaling each bar against the best takings of all the
 * days.
 */
#include "game/GameLevel/DayChart.h"

#include <algorithm>

#include "engine/text/NumberFormat.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

DK_REFLECT(DayChart) {
  DK_FIELD(bars);
  DK_FIELD(takingsLabels);
  DK_FIELD(soldLabels);
}

// Takings of 200, 400 and 100 give 0.5, 1 and 0.25; the early return avoids a division by zero.
float BarFill(const DayHistory& history, int day) {
  int best = 0;
  for (const DayResult& result : history) best = std::max(best, result.takings);
  if (best <= 0) return 0.0f;
  return static_cast<float>(history[day].takings) / static_cast<float>(best);
}

void DayChart::Show(const DayHistory& history, const engine::Culture& culture) {
  for (int column = 0; column < kHistoryDays; ++column) {
    // Index 0 is today, so column 0 takes the oldest day and the last column index 0.
    const int day = kHistoryDays - 1 - column;
    const auto at = static_cast<std::size_t>(column);
    // Columns without a widget are skipped, so the scene may fill these lists partly.
    if (at < bars.size() && bars[at]) bars[at]->SetFillAmount(BarFill(history, day));
    if (at < takingsLabels.size() && takingsLabels[at]) {
      takingsLabels[at]->SetText(engine::FormatN0(history[day].takings, culture));
    }
    if (at < soldLabels.size() && soldLabels[at]) {
      soldLabels[at]->SetText(engine::FormatN0(history[day].itemsSold, culture));
    }
  }
}

}  // namespace game
