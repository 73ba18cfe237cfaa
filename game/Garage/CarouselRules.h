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

// Where a carousel of `count` items comes to rest: every `stride`-th item from the first (the
// level carousel's odd items lie between its stops). The stop nearest to `scroll`, the stop
// `steps` stops on from `item` (held to the first and last), or -1 with fewer than two items
// or a stride below one.
int NearestStop(int count, int stride, float scroll);
int StopAfter(int count, int stride, int item, int steps);

// The share of the way left that an easing at `rate` per second covers in `seconds`, 0..1.
float SettleShare(float rate, float seconds);

}  // namespace game::carousel
