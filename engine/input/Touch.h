#pragma once

#include "engine/core/Math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// What made a touch: a finger on a touch screen, or the mouse or keys standing in for one (the
// mouse's left button, desktop play's fingers on the on-screen sticks).
enum class TouchSource { Screen, Emulated };

// One finger on the screen this frame. Positions are screen pixels, origin at the bottom-left,
// y up; deltaPosition is the movement since the previous frame.
struct Touch {
  int fingerId = -1;
  Vec2 position{0.0f};
  Vec2 deltaPosition{0.0f};
  TouchPhase phase = TouchPhase::Canceled;
};

}  // namespace engine
