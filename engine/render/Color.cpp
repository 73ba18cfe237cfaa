/*
 * Converts colours to and from bytes and hex text, and blends and compares them. Hex and Rgba8
 * input both go through FromBytes, which clamps each channel before dividing by 255. The scaling
 * is linear both ways, with no gamma curve.
 */
#include "engine/render/Color.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine {

namespace {

std::uint8_t ToByte(float channel) {
  // NaN compares false both ways; treat it as 0 rather than let the cast misbehave.
  if (!(channel > 0.0f)) return 0;
  // Rounding rather than truncating lets a byte survive the trip through float and back; 0.5 gives
  // 127.5, stored as 128.
  return static_cast<std::uint8_t>(std::lround(std::min(channel, 1.0f) * 255.0f));
}

float FromByte(int byte) {
  return static_cast<float>(std::clamp(byte, 0, 255)) / 255.0f;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

Color Color::Lerp(Color from, Color to, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
          from.a + (to.a - from.a) * t};
}

Color Color::FromBytes(int r, int g, int b, int a) {
  return {FromByte(r), FromByte(g), FromByte(b), FromByte(a)};
}

Color Color::FromRgba8(Rgba8 bytes) {
  return FromBytes(bytes.r, bytes.g, bytes.b, bytes.a);
}

std::optional<Color> Color::FromHex(std::string_view hex) {
  if (!hex.empty() && hex.front() == '#') hex.remove_prefix(1);
  if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
  // Alpha starts at 255 so that six digits give an opaque colour.
  int bytes[4] = {0, 0, 0, 255};
  for (std::size_t i = 0; i < hex.size(); i += 2) {
    const int high = HexDigit(hex[i]);
    const int low = HexDigit(hex[i + 1]);
    if (high < 0 || low < 0) return std::nullopt;
    // Two digits make one channel: "80" at i = 2 stores 8 * 16 + 0 = 128 in bytes[1], green.
    bytes[i / 2] = high * 16 + low;
  }
  return FromBytes(bytes[0], bytes[1], bytes[2], bytes[3]);
}

Rgba8 Color::ToRgba8() const {
  return {ToByte(r), ToByte(g), ToByte(b), ToByte(a)};
}

// A NaN channel fails its comparison, so such a colour equals nothing, not even itself.
bool ApproximatelyEqual(Color a, Color b, float tolerance) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
         std::abs(a.b - b.b) <= tolerance && std::abs(a.a - b.a) <= tolerance;
}

}  // namespace engine
