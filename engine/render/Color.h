#pragma once

#include <optional>
#include <string_view>

#include "engine/render/Rgba8.h"

namespace engine {

// Linear RGBA colour, each channel nominally in [0, 1]; alpha 1 is opaque.
struct Color {
  float r = 0.0f;
  float g = 0.0f;
  float b = 0.0f;
  float a = 1.0f;

  static const Color white;
  static const Color black;
  static const Color red;
  static const Color green;
  static const Color blue;
  static const Color yellow;
  static const Color grey;
  static const Color clear;

  // t is clamped to [0, 1].
  static Color Lerp(Color from, Color to, float t);
  // Channels in 0-255, clamped.
  static Color FromBytes(int r, int g, int b, int a = 255);
  static Color FromRgba8(Rgba8 bytes);
  // "#RRGGBB" or "#RRGGBBAA", the '#' optional, either case; nothing for anything else.
  static std::optional<Color> FromHex(std::string_view hex);

  // Channels clamped to [0, 1] and rounded to the nearest byte.
  Rgba8 ToRgba8() const;

  // Channel by channel: how a texture texel is tinted by a material colour.
  Color operator*(Color other) const {
    return {r * other.r, g * other.g, b * other.b, a * other.a};
  }

  friend bool operator==(const Color&, const Color&) = default;
};

inline constexpr Color Color::white{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color Color::black{0.0f, 0.0f, 0.0f, 1.0f};
inline constexpr Color Color::red{1.0f, 0.0f, 0.0f, 1.0f};
inline constexpr Color Color::green{0.0f, 1.0f, 0.0f, 1.0f};
inline constexpr Color Color::blue{0.0f, 0.0f, 1.0f, 1.0f};
inline constexpr Color Color::yellow{1.0f, 1.0f, 0.0f, 1.0f};
inline constexpr Color Color::grey{0.5f, 0.5f, 0.5f, 1.0f};
inline constexpr Color Color::clear{0.0f, 0.0f, 0.0f, 0.0f};

// True when every channel differs by at most `tolerance` (default: under half a byte step).
bool ApproximatelyEqual(Color a, Color b, float tolerance = 1.0f / 512.0f);

}  // namespace engine
