#pragma once

#include "engine/core/Math.h"

// How the ground lies on the minimap: north (+z) up, east (+x) right, and headings turning
// clockwise from north as on a compass (a positive yaw turns forward toward right, so it is the
// same sense). Plain arithmetic, so the map's layout can be checked without a scene.
namespace minimap {

// A rectangle of the ground: x (east) and z (north) from `min` to `max`, in metres.
struct WorldArea {
  engine::Vec2 min{0.0f};
  engine::Vec2 max{0.0f};
};

// Where `position` lies on a map of `area`, as fractions of the map: (0, 0) is its bottom-left
// corner (area.min), (1, 1) its top-right. Outside the area a fraction leaves 0..1. On an axis
// the area does not span, or where the position is not a number, it is the middle (0.5).
engine::Vec2 MapFraction(const WorldArea& area, engine::Vec3 position);

// The fraction moved in to `margin` (a fraction of the map, on each axis) from the edge when it
// lies closer to the edge or beyond it; a margin of half the map or more gives the middle.
engine::Vec2 ClampToMap(engine::Vec2 fraction, engine::Vec2 margin);

// The heading of a rotation on the map, in degrees clockwise from north in [0, 360): where its
// forward points over the ground, or where its right side does, turned back a quarter, when it
// looks straight up or down.
float MapHeading(engine::Quat rotation);

// Which of `count` pictures, drawn pointing at the headings 0, 360 / count, 2 * 360 / count ...,
// points nearest to `headingDegrees`; 0 when there is at most one or the heading is not a number.
int HeadingPicture(float headingDegrees, int count);

}  // namespace minimap
