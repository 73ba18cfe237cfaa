#pragma once

#include "engine/render/Texture.h"

namespace content {

// Pictures the tablet's menus draw: each store-object type in its own palette, its shape
// following its kind and size (sections side by side or stacked), and the padlock their locks
// show. Drawn once for the process and shared by every load of the level.
//
// Null, with a warning, for a type that does not exist.
engine::TextureRef FixtureIcon(int type);
engine::TextureRef PadlockIcon();

}  // namespace content
