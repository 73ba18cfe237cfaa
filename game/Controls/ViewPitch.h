#pragma once

#include <algorithm>

#include "engine/core/Math.h"

namespace game {

// The look controls tilt the view from the horizon (0) up to straight up (-90), never below
// the horizon. Headings handed over from a transform come as 0..360, so 330 is 30 degrees up.
inline float ClampViewPitch(float degrees) {
  return std::clamp(engine::DeltaAngle(0.0f, degrees), -90.0f, 0.0f);
}

}  // namespace game
