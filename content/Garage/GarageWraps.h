#pragma once

#include <vector>

#include "engine/render/Texture.h"

namespace content::garage {

// Kaplamalar: twelve wraps, each a pattern of its own, then the plain body (index 12, white,
// so the paint colour shows). Made once for the process.
const std::vector<engine::TextureRef>& Wraps();

}  // namespace content::garage
