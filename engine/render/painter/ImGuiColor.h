#pragma once

#include <imgui.h>

#include "engine/render/Color.h"

namespace engine {

// A colour as the draw lists take it: bytes packed, channels clamped.
inline ImU32 ToImGuiColor(Color color) {
  return ImGui::ColorConvertFloat4ToU32(ImVec4(color.r, color.g, color.b, color.a));
}

}  // namespace engine
