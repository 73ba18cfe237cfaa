#pragma once

#include "engine/core/Math.h"

namespace engine {

// What a touch did, as the UI event system sees it. Cancel releases without a click.
enum class PointerAction { Down, Drag, Up, Cancel };

// One pointer event of the frame, in the order the touches were fed. The pointer id is the
// finger id; positions are screen pixels (origin bottom-left).
struct PointerInput {
  PointerAction action = PointerAction::Down;
  int pointerId = 0;
  Vec2 position{0.0f};
  Vec2 delta{0.0f};
};

}  // namespace engine
