#include "game/Garage/CarouselRules.h"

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
    if (scroll < positions[i] + step / 2 && scroll > positions[i] - step / 2) {
      return static_cast<int>(i);
    }
  }
  return -1;
}

engine::Vec3 TenthOfTheWay(engine::Vec3 scale, engine::Vec2 target) {
  return {scale.x + (target.x - scale.x) * 0.1f, scale.y + (target.y - scale.y) * 0.1f, 0.0f};
}

}  // namespace game::carousel
