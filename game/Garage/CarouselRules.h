#pragma once

#include <vector>

#include "engine/core/Math.h"

// How the garage's carousels snap, free of the scene.
namespace game::carousel {

// The snap position of each of `count` items along a scroll bar: i / (count - 1). One item
// divides by zero: its position is not a number and it never counts as centred.
std::vector<float> SnapPositions(int count);

// The first item whose range (its position ± half a step, both ends open) holds `scroll`, or
// -1 for none (a value exactly on a boundary, one item, no items).
int Centred(const std::vector<float>& positions, float scroll);

// A scale moved a tenth of the way to `target` in x and y, z set to 0.
engine::Vec3 TenthOfTheWay(engine::Vec3 scale, engine::Vec2 target);

}  // namespace game::carousel
