#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Reflect.h"
#include "game/Progress/DayHistory.h"

namespace engine {
class Culture;
class Image;
class Text;
}  // namespace engine

namespace game {

// The finish panel's bars of the last days' takings, oldest on the left, today on the right;
// under each bar the items sold, over it the takings.
class DayChart : public engine::Component {
  DK_COMPONENT(DayChart, engine::Component)

 public:
  std::vector<engine::Ref<engine::Image>> bars;  // vertical fills, one per day
  std::vector<engine::Ref<engine::Text>> takingsLabels;
  std::vector<engine::Ref<engine::Text>> soldLabels;

  void Show(const DayHistory& history, const engine::Culture& culture);
};

// How full day `day`'s bar is: its takings against the best day shown (0 when none took any).
float BarFill(const DayHistory& history, int day);

}  // namespace game
