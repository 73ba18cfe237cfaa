#pragma once

#include "engine/core/Math.h"

namespace engine {

class RectTransform;

// Which way a slider or scrollbar grows from its minimum to its maximum.
enum class SlideDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

// How far along the direction a point is, given as fractions (0..1) of the box.
float AlongDirection(SlideDirection direction, Vec2 fraction);

// The inverse: the box fraction `along` (0..1) of the way in the direction, centred across it.
Vec2 FractionAt(SlideDirection direction, float along);

// Anchors `box` to cover from..to (0..1, along the direction) of its parent on the direction's
// axis; the other axis keeps its anchors. Moves a slider's fill and handle, a scrollbar's thumb.
void SetAnchorSpan(RectTransform& box, SlideDirection direction, float from, float to);

}  // namespace engine
