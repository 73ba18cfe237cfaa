/*
 * Builds the chain of ever smaller copies of an image by averaging blocks of texels.
 * MipLevelsBelow checks the size, then feeds each level Halve returns back in as the source of the
 * next, until both sides are 1.
 */
#include "engine/render/MipLevels.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>

namespace engine {

namespace {

MipLevel Halve(int width, int height, std::span<const Rgba8> pixels) {
  MipLevel level{std::max(width / 2, 1), std::max(height / 2, 1), {}};
  level.pixels.reserve(static_cast<std::size_t>(level.width) *
                       static_cast<std::size_t>(level.height));
  // Integer spans: with an odd side the last texel of the level takes three of the level above.
  const auto covered = [](int to, int from, int at) {
    // Half-open spans that meet without gap or overlap, so each source texel counts once: 5 texels
    // to 2 gives [0, 2) and [2, 5). A side already at 1 gives [0, 1).
    return std::pair(at * from / to, (at + 1) * from / to);
  };
  for (int y = 0; y < level.height; ++y) {
    const auto [y0, y1] = covered(level.height, height, y);
    for (int x = 0; x < level.width; ++x) {
      const auto [x0, x1] = covered(level.width, width, x);
      std::uint32_t sum[4] = {};
      for (int sy = y0; sy < y1; ++sy) {
        for (int sx = x0; sx < x1; ++sx) {
          const Rgba8& p = pixels[static_cast<std::size_t>(sy) * static_cast<std::size_t>(width) +
                                  static_cast<std::size_t>(sx)];
          sum[0] += p.r;
          sum[1] += p.g;
          sum[2] += p.b;
          sum[3] += p.a;
        }
      }
      const auto count = static_cast<std::uint32_t>((x1 - x0) * (y1 - y0));
      const auto average = [&](std::uint32_t s) {
        // Adding half the count rounds to nearest: a sum of 10 over 4 texels gives 12 / 4 = 3.
        // Plain division would give 2 and darken the image a little more at each level.
        return static_cast<std::uint8_t>((s + count / 2) / count);
      };
      level.pixels.push_back({average(sum[0]), average(sum[1]), average(sum[2]), average(sum[3])});
    }
  }
  return level;
}

}  // namespace

std::vector<MipLevel> MipLevelsBelow(int width, int height, std::span<const Rgba8> pixels) {
  std::vector<MipLevel> levels;
  // The signs are checked before the casts, since a negative side would become a huge unsigned
  // number.
  if (width <= 0 || height <= 0 ||
      pixels.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height)) {
    return levels;
  }
  // Reserved so `pixels`, which views the last level, stays valid as levels are added.
  levels.reserve(
      static_cast<std::size_t>(std::bit_width(static_cast<unsigned>(std::max(width, height)))));
  // The shorter side stays at 1 while the longer one still halves: 4 x 1 gives 2 x 1, then 1 x 1.
  // The bit width of 4 is 3, so the reserved room covers these two levels.
  while (width > 1 || height > 1) {
    levels.push_back(Halve(width, height, pixels));
    width = levels.back().width;
    height = levels.back().height;
    pixels = levels.back().pixels;
  }
  return levels;
}

}  // namespace engine
