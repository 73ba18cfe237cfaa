/*
 * Builds simple patterned textures by wrapping a small pixel function around precomputed colours.
 * The deferred generators clamp the sizes they divide by, then pass Texture::DeferredFill a lambda
 * that captures by value, so it stays usable after the call has returned. The noise texture is the
 * exception: it constructs its Texture directly, because its pixels come from one sequential
 * generator.
 */
#include "engine/render/ProceduralTextures.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "engine/core/Random.h"

namespace engine {

TextureRef MakeSolidTexture(std::string name, int width, int height, Color color) {
  const Rgba8 texel = color.ToRgba8();
  return Texture::DeferredFill(std::move(name), width, height, [texel](int, int) { return texel; });
}

TextureRef MakeCheckerTexture(std::string name, int width, int height, int cellSize, Color a,
                              Color b) {
  // At least 1, since the lambda divides by it. With cells of 8, pixel (9, 3) is in cell (1, 0),
  // whose odd sum picks `second`.
  const int cell = std::max(cellSize, 1);
  const Rgba8 first = a.ToRgba8();
  const Rgba8 second = b.ToRgba8();
  return Texture::DeferredFill(std::move(name), width, height, [=](int x, int y) {
    return (x / cell + y / cell) % 2 == 0 ? first : second;
  });
}

TextureRef MakeStripesTexture(std::string name, int width, int height, int stripeWidth, Color a,
                              Color b, StripeDirection direction) {
  const int band = std::max(stripeWidth, 1);
  const Rgba8 first = a.ToRgba8();
  const Rgba8 second = b.ToRgba8();
  return Texture::DeferredFill(std::move(name), width, height, [=](int x, int y) {
    // Vertical stripes change along x, horizontal ones along y.
    const int along = direction == StripeDirection::Vertical ? x : y;
    return (along / band) % 2 == 0 ? first : second;
  });
}

TextureRef MakeNoiseTexture(std::string name, int width, int height, Color base, float amount,
                            std::uint64_t seed) {
  const float spread = std::clamp(amount, 0.0f, 1.0f);
  // The lambda holds this local by reference, so it must not be kept beyond this call; a deferred
  // fill would find the generator gone.
  Random random(seed);
  // Rows fill in order, so one generator walked pixel by pixel is deterministic.
  return std::make_shared<const Texture>(std::move(name), width, height, [&](int, int) {
    // One draw scales all three channels, so the hue stays and only brightness varies.
    const float factor = random.Range(1.0f - spread, 1.0f + spread);
    return Color{base.r * factor, base.g * factor, base.b * factor, base.a}.ToRgba8();
  });
}

TextureRef MakeVerticalGradientTexture(std::string name, int width, int height, Color bottom,
                                       Color top) {
  // Dividing by the last row's index makes `top` land exactly on it: with height 5, row 2 blends
  // at 2/4. The minimum of 1 keeps a one-row texture from dividing by zero; it is all `bottom`.
  const float lastRow = static_cast<float>(std::max(height - 1, 1));
  return Texture::DeferredFill(std::move(name), width, height, [=](int, int y) {
    return Color::Lerp(bottom, top, static_cast<float>(y) / lastRow).ToRgba8();
  });
}

TextureRef MakePlateTexture(std::string name, int width, int height, int border,
                            Color borderColor) {
  const int frame = std::max(border, 0);
  const Rgba8 inside = Color::white.ToRgba8();
  const Rgba8 edge = borderColor.ToRgba8();
  return Texture::DeferredFill(std::move(name), width, height, [=](int x, int y) {
    // With width 10 and frame 2, columns 0, 1, 8 and 9 are edge; a frame of 0 matches no pixel.
    const bool onFrame = x < frame || y < frame || x >= width - frame || y >= height - frame;
    return onFrame ? edge : inside;
  });
}

}  // namespace engine
