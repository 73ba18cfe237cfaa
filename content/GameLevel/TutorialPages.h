#pragma once

#include <vector>

#include "engine/render/Texture.h"

namespace content {

// The 21 pages of the how-to-play viewer, in reading order: drawn pictures of the store, the
// keyboard, mouse and touch controls, building, ordering, stocking, pricing and the checkout,
// each with its caption drawn in.
// Drawn once for the process and shared by every load of the level.
const std::vector<engine::TextureRef>& TutorialPages();

}  // namespace content
