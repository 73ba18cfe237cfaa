#pragma once

#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/ScenePass.h"

namespace engine {

class Canvas;
class Scene;

// Where a world canvas shows on the 3D picture. World canvases are billboards: their boxes
// always face the camera squarely (readable from any side, as labels over heads and registers
// should be), so the canvas object's rotation is not used. Canvas point (0, 0) sits on the
// object's world position, x to the camera's right and y up; one canvas unit is the object's
// world y scale in metres (0.0025 makes a 100-unit-high label a quarter of a metre).
struct WorldCanvasPlacement {
  Vec2 origin{0.0f};  // target pixels from the top-left corner
  float pixelsPerUnit = 0.0f;
  float depth = 0.0f;     // clip depth, -1 at the near plane to 1 at the far one
  float distance = 0.0f;  // ahead of the camera, in metres
};

// Nothing for a point behind the near plane or beyond the far one, or a scale that shows nothing.
std::optional<WorldCanvasPlacement> PlaceWorldCanvas(Vec3 position, float metresPerUnit,
                                                     const SceneView& view);

struct PlacedCanvas {
  Canvas* canvas = nullptr;
  WorldCanvasPlacement placement;
};

// The scene's active world canvases that are roots of their UI trees and have a place in the
// view, farthest first, so nearer labels blend over farther ones. Fills `out`, which keeps its
// capacity between frames.
void WorldCanvasesInDrawOrder(const Scene& scene, const SceneView& view,
                              std::vector<PlacedCanvas>& out);

}  // namespace engine
