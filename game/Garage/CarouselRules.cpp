/*
 * Does the carousels' arithmetic without keeping state. SnapPositions and Centred share the step 1
 * / (count - 1) and must agree on it, while NearestStop and StopAfter return item indices that are
 * multiples of the stride.
 */
#include "game/Garage/CarouselRules.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace game::carousel {

std::vector<float> SnapPositions(int count) {
  std::vector<float> positions;
  if (count <= 0) return positions;
  const float step = 1.0f / static_cast<float>(count - 1);
  for (int i = 0; i < count; ++i) positions.push_back(static_cast<float>(i) * step);
  return positions;
}

int Centred(const std::vector<float>& positions, float scroll) {
  // One item: an endless step, every comparison with it false.
  const float step = positions.size() > 1 ? 1.0f / static_cast<float>(positions.size() - 1)
                                          : std::numeric_limits<float>::infinity();
  for (std::size_t i = 0; i < positions.size(); ++i) {
    // With five items the step is 0.25, so a scroll of 0.3 falls between 0.125 and 0.375 and gives
    // item 1.
    if (scroll < positions[i] + step / 2 && scroll > positions[i] - step / 2) {
      return static_cast<int>(i);
    }
  }
  return -1;
}

engine::Vec3 TenthOfTheWay(engine::Vec3 scale, engine::Vec2 target) {
  return {scale.x + (target.x - scale.x) * 0.1f, scale.y + (target.y - scale.y) * 0.1f, 0.0f};
}

namespace {

int LastStop(int count, int stride) {
  // Integer division drops what lies past the last stop: six items with stride 2 give 5 / 2 * 2 =
  // 4.
  return (count - 1) / stride * stride;
}

}  // namespace

int NearestStop(int count, int stride, float scroll) {
  if (count < 2 || stride < 1) return -1;
  const float along = std::isfinite(scroll) ? std::clamp(scroll, 0.0f, 1.0f) : 0.0f;
  const float item = along * static_cast<float>(count - 1);
  const int stop = static_cast<int>(std::lround(item / static_cast<float>(stride))) * stride;
  // Rounding can pass the end: six items, stride 2 and scroll 1 give 2.5, rounded to 3, so item 6,
  // brought back to 4.
  return std::min(stop, LastStop(count, stride));
}

int StopAfter(int count, int stride, int item, int steps) {
  if (count < 2 || stride < 1) return -1;
  const int from = std::clamp(item, 0, count - 1) / stride;
  const int last = LastStop(count, stride) / stride;
  // Added as long long, so a huge step count cannot overflow before it is clamped.
  return static_cast<int>(std::clamp<long long>(static_cast<long long>(from) + steps, 0, last)) *
         stride;
}

float SettleShare(float rate, float seconds) {
  if (!(rate > 0.0f) || !(seconds > 0.0f)) return 0.0f;
  // The exponential makes the easing independent of the frame rate: rate 10 over 0.1 seconds
  // covers about 0.63, in one frame or in several.
  return std::isfinite(rate * seconds) ? 1.0f - std::exp(-rate * seconds) : 1.0f;
}

}  // namespace game::carousel
