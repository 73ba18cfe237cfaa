#pragma once

#include <optional>

#include "engine/core/Math.h"

namespace game {

// A fixture's selection box seen from above, in the box's own frame: its middle and its half
// extents along x and z.
struct FloorBox {
  engine::Vec2 center{0.0f};
  engine::Vec2 half{0.0f};
};

// How far along the floor the player may look to be offered a fixture for editing, in metres.
inline constexpr float kEditReach = 1.5f;
inline constexpr float kSightDepth = 0.1f;

// Where the line of sight from `position` along `heading` (both on the floor, in the box's
// frame) enters `box`: its distance, 0 when standing in the box. None when the line misses the
// box, only grazes it (runs less than kSightDepth inside, as past a corner, along an edge or
// out of the box from just inside it) or meets it farther than `reach`, and for a heading of no
// length or values that are not finite: the player only faces what lies ahead within reach.
std::optional<float> SightToBox(engine::Vec2 position, engine::Vec2 heading, const FloorBox& box,
                                float reach = kEditReach);

}  // namespace game
