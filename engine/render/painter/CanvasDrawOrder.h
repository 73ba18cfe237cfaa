#pragma once

#include <vector>

namespace engine {

class Canvas;
class Scene;

// The scene's active screen canvases that are roots of their UI trees, bottom first: lower
// sortingOrder first, equal orders in creation order. (The UI event system breaks ties by the
// order canvases were enabled, which is the same unless a canvas was switched off and on.)
// Fills `out`, which keeps its capacity between frames.
void ScreenCanvasesInDrawOrder(const Scene& scene, std::vector<Canvas*>& out);

}  // namespace engine
