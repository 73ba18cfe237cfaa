#pragma once

#include <span>
#include <vector>

#include "engine/render/Rgba8.h"

namespace engine {

// One smaller copy of an image, rows from the bottom as in Texture.
struct MipLevel {
  int width = 0;
  int height = 0;
  std::vector<Rgba8> pixels;
};

// The copies a sampler reads from far away, after the image itself: each half the size of the
// one before (rounded down, at least 1) down to 1 x 1, each texel the average of the texels of
// the level above whose centres fall in it. Built on the CPU because some drivers build mipmaps
// by drawing, which costs a first frame far more. None for a 1 x 1 or malformed image.
std::vector<MipLevel> MipLevelsBelow(int width, int height, std::span<const Rgba8> pixels);

}  // namespace engine
