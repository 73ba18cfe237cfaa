#pragma once

#include <cstdint>
#include <string>

#include "engine/render/Color.h"
#include "engine/render/Texture.h"

// Texture generators for content that ships without image files. Each call makes a new texture
// (textures compare by identity), so content makes one per look and shares it.
namespace engine {

TextureRef MakeSolidTexture(std::string name, int width, int height, Color color);

// Square cells of `cellSize` pixels (at least 1), colour `a` in the bottom-left cell.
TextureRef MakeCheckerTexture(std::string name, int width, int height, int cellSize, Color a,
                              Color b);

enum class StripeDirection { Horizontal, Vertical };

// Bands `stripeWidth` pixels wide (at least 1), alternating a, b from the bottom or left edge.
TextureRef MakeStripesTexture(std::string name, int width, int height, int stripeWidth, Color a,
                              Color b, StripeDirection direction);

// `base` with each pixel's brightness scaled by a random factor in [1 - amount, 1 + amount]
// (amount clamped to [0, 1]); alpha is kept. The same seed gives the same pixels everywhere.
TextureRef MakeNoiseTexture(std::string name, int width, int height, Color base, float amount,
                            std::uint64_t seed);

// `bottom` on row 0 blending evenly to `top` on the last row.
TextureRef MakeVerticalGradientTexture(std::string name, int width, int height, Color bottom,
                                       Color top);

// A blank plate: white inside a `border`-pixel frame of `borderColor` (text is drawn over it).
TextureRef MakePlateTexture(std::string name, int width, int height, int border,
                            Color borderColor = Color::black);

}  // namespace engine
