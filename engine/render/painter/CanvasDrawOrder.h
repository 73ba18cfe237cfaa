#pragma once

#include <vector>

namespace engine {

class Canvas;
class Scene;

// The scene's active screen canvases that are roots of their UI trees, bottom first: lower
// sortingOrder first, among equal orders the canvas enabled last on top, as the UI event
// system hits them. Fills `out`, which keeps its capacity between frames.
void ScreenCanvasesInDrawOrder(const Scene& scene, std::vector<Canvas*>& out);

}  // namespace engine
