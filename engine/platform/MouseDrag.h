#pragma once

#include "engine/core/Math.h"

namespace engine {

// A left-button drag the input pump kept from the touch path (desktop looking): whether the
// button is still down and how far the mouse went since the last take, in drawable pixels
// (y up); and where the mouse is, held or not (origin bottom-left); and the wheel's turn since
// the last take, in notches (positive away from the player).
struct MouseDrag {
  bool held = false;
  Vec2 delta{0.0f};
  Vec2 position{0.0f};
  float wheel = 0.0f;
};

}  // namespace engine
