/*
 * Computes the picker's image from a formula. ColorAt answers for a single point, and the texture
 * takes its pixels from the same function, so a picked colour matches the drawn one.
 */
#include "packages/colorpicker/ColorField.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace colorpicker {

namespace {

constexpr int kWidth = 256;
constexpr int kHeight = 128;

// Three clamped ramps: h = 0 gives red (1, 0, 0), 1/6 yellow (1, 1, 0) and 1/3 green (0, 1, 0).
engine::Color Hue(float h) {
  const float r = std::clamp(std::fabs(h * 6.0f - 3.0f) - 1.0f, 0.0f, 1.0f);
  const float g = std::clamp(2.0f - std::fabs(h * 6.0f - 2.0f), 0.0f, 1.0f);
  const float b = std::clamp(2.0f - std::fabs(h * 6.0f - 4.0f), 0.0f, 1.0f);
  return {r, g, b, 1.0f};
}

}  // namespace

engine::Color ColorAt(engine::Vec2 fraction) {
  // A NaN from a zero-sized box reads as the corner, not as a NaN colour.
  const float u = std::isnan(fraction.x) ? 0.0f : std::clamp(fraction.x, 0.0f, 1.0f);
  const float v = std::isnan(fraction.y) ? 0.0f : std::clamp(fraction.y, 0.0f, 1.0f);
  const engine::Color hue = Hue(u);
  if (v <= 0.5f) {
    const float k = v * 2.0f;
    return {hue.r * k, hue.g * k, hue.b * k, 1.0f};
  }
  // The upper half blends toward white: v = 0.75 gives w = 0.5, so red becomes (1, 0.5, 0.5).
  const float w = (v - 0.5f) * 2.0f;
  return {hue.r + (1.0f - hue.r) * w, hue.g + (1.0f - hue.g) * w, hue.b + (1.0f - hue.b) * w, 1.0f};
}

engine::TextureRef ColorFieldTexture() {
  // Built on the first call; the static's own reference keeps it afterwards.
  static const engine::TextureRef texture = [] {
    return std::make_shared<const engine::Texture>(
        "Colour field", kWidth, kHeight, [](int x, int y) {
          const engine::Vec2 centre((static_cast<float>(x) + 0.5f) / kWidth,
                                    (static_cast<float>(y) + 0.5f) / kHeight);
          return ColorAt(centre).ToRgba8();
        });
  }();
  return texture;
}

}  // namespace colorpicker
