#pragma once

#include "engine/core/Math.h"
#include "engine/render/Color.h"
#include "engine/render/Texture.h"

namespace colorpicker {

// The picker's colour image as a function: hue runs left to right (red at both edges), and
// brightness bottom to top, from black through the full colour halfway up to white. Points
// outside 0..1 are held at the edge.
engine::Color ColorAt(engine::Vec2 fraction);

// The same image as a texture, each pixel the colour at its centre; shared by every picker.
engine::TextureRef ColorFieldTexture();

}  // namespace colorpicker
