#pragma once

#include <imgui.h>

#include <vector>

#include "engine/render/opengl/GlPicturePass.h"

namespace engine {

// The parts of a `width` x `height` view that ImGui draw data paints on, as rectangles of
// whole `cell`-sized squares (cut at the view's edges): laying the UI's layer over just these
// leaves the rest of the frame untouched. Each triangle counts by its bounds within its clip
// rectangle; squares side by side in a row join, and rows of the same span join upwards.
// Rectangles are from the view's bottom-left, as GL's viewport is.
std::vector<FramebufferRect> UiCoverage(const ImDrawData& data, int width, int height, int cell);

}  // namespace engine
