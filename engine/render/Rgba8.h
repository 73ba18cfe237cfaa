#pragma once

#include <cstdint>

namespace engine {

// One RGBA8 texel; four bytes so a pixel vector uploads as-is.
struct Rgba8 {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  std::uint8_t a = 255;

  friend bool operator==(const Rgba8&, const Rgba8&) = default;
};
static_assert(sizeof(Rgba8) == 4);

}  // namespace engine
