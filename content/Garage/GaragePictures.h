#pragma once

#include <vector>

#include "engine/render/Texture.h"

namespace content::garage {

// StoreSprites: a drawn shop front per store, each in its street's colours with its name over
// the door. Drawn once for the process.
const std::vector<engine::TextureRef>& StorePictures();

}  // namespace content::garage
