/*
 * Paints material textures by computing each pixel from its position. The generators prepare their
 * parameters, then give Paint a function from uv and pixel indices to a colour, which Paint hands
 * on for a deferred fill. Irregularity comes from a stateless hash, used raw for per-pixel grain
 * and interpolated for smooth noise, so the order in which pixels are painted does not matter.
 * Patterns join at the edges by fitting whole periods into the unit square, so scale factors and
 * cell counts must stay whole when changed.
 */
#include "engine/render/SurfaceTextures.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <utility>

#include "engine/core/Math.h"

namespace engine {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

std::uint32_t Hash(std::uint32_t x, std::uint32_t y, std::uint32_t seed) {
  // Unsigned arithmetic wraps on overflow, which the mixing relies on; the shifts carry high bits
  // down so that neighbouring points get unrelated values.
  std::uint32_t h = seed * 0x9E3779B1u + x * 0x85EBCA77u + y * 0xC2B2AE3Du;
  h = (h ^ (h >> 16)) * 0x7FEB352Du;
  h = (h ^ (h >> 15)) * 0x846CA68Bu;
  return h ^ (h >> 16);
}

// In [0, 1), from a hash of a lattice point or a pixel.
float UnitHash(int x, int y, std::uint32_t seed) {
  // Dropping 8 bits leaves 24, which a float holds exactly, so the largest result is
  // 16777215/16777216. A full 32-bit value could round up to 1.
  return static_cast<float>(
             Hash(static_cast<std::uint32_t>(x), static_cast<std::uint32_t>(y), seed) >> 8) /
         16777216.0f;
}

std::uint32_t FoldSeed(std::uint64_t seed) {
  // Mixes both halves, so seeds that differ only in their upper 32 bits still differ here.
  return static_cast<std::uint32_t>(seed ^ (seed >> 32));
}

int Wrap(int i, int n) {
  // C++ % keeps the sign of its left operand, hence the second step: for n = 4, -1 becomes 3 and 4
  // becomes 0. n must be positive.
  return ((i % n) + n) % n;
}

float SmoothStep(float edge0, float edge1, float x) {
  // The edges must differ, as their distance is the divisor. The curve below is flat at both ends,
  // so noise cells meet without creases.
  const float t = std::clamp((x - edge0) / (edge1 - edge0), 0.0f, 1.0f);
  return t * t * (3.0f - 2.0f * t);
}

// Smooth value noise in [0, 1] over cellsX x cellsY lattice cells spanning the unit square,
// wrapping at its edges so that the texture it paints tiles.
float PeriodicNoise(Vec2 uv, int cellsX, int cellsY, std::uint32_t seed) {
  const float x = uv.x * static_cast<float>(cellsX);
  const float y = uv.y * static_cast<float>(cellsY);
  const int x0 = static_cast<int>(std::floor(x));
  const int y0 = static_cast<int>(std::floor(y));
  const float fx = SmoothStep(0.0f, 1.0f, x - static_cast<float>(x0));
  const float fy = SmoothStep(0.0f, 1.0f, y - static_cast<float>(y0));
  // Wrapping the lattice index is what makes the noise tile: with 4 cells, uv.x = 0.9 lies between
  // points 3 and 4, and point 4 reads the same value as point 0.
  const auto at = [&](int i, int j) { return UnitHash(Wrap(i, cellsX), Wrap(j, cellsY), seed); };
  const float bottom = std::lerp(at(x0, y0), at(x0 + 1, y0), fx);
  const float top = std::lerp(at(x0, y0 + 1), at(x0 + 1, y0 + 1), fx);
  return std::lerp(bottom, top, fy);
}

// Octaves of PeriodicNoise, each with twice the cells and half the weight; in [0, 1].
float Fractal(Vec2 uv, int cellsX, int cellsY, int octaves, std::uint32_t seed) {
  float sum = 0.0f;
  float weight = 1.0f;
  float total = 0.0f;
  for (int octave = 0; octave < octaves; ++octave) {
    // Doubling keeps cell counts whole, so each octave still wraps; the shifted seed stops the
    // octaves from repeating one another's lattice.
    sum += weight * PeriodicNoise(uv, cellsX << octave, cellsY << octave, seed + octave);
    total += weight;
    weight *= 0.5f;
  }
  // Dividing by the weights used, 1.75 for three octaves, brings the sum back to [0, 1]. It needs
  // at least one octave.
  return sum / total;
}

Color Scaled(Color c, float factor) {
  return {c.r * factor, c.g * factor, c.b * factor, c.a};
}

// A texture whose every pixel `shade` paints from the pixel's centre in uv and its indices.
// Painted when first drawn, so `shade` must own what it uses.
template <typename Shade>
TextureRef Paint(std::string name, int width, int height, Shade shade) {
  const float w = static_cast<float>(std::max(width, 1));
  const float h = static_cast<float>(std::max(height, 1));
  return Texture::DeferredFill(std::move(name), width, height, [w, h, shade](int x, int y) {
    // The half pixel samples centres: a width of 4 gives 0.125, 0.375, 0.625 and 0.875.
    const Vec2 uv{(static_cast<float>(x) + 0.5f) / w, (static_cast<float>(y) + 0.5f) / h};
    return shade(uv, x, y).ToRgba8();
  });
}

// A speckle factor around 1, of +-`amount`, different for every pixel.
float Speckle(int x, int y, std::uint32_t seed, float amount) {
  // Maps the hash from [0, 1) to [-1, 1). The altered seed keeps the speckle from following other
  // hashes taken with the plain seed.
  return 1.0f + amount * (2.0f * UnitHash(x, y, seed ^ 0x5bd1e995u) - 1.0f);
}

}  // namespace

TextureRef MakeWoodTexture(std::string name, int size, Color light, Color dark,
                           std::uint64_t seed) {
  const std::uint32_t s = FoldSeed(seed);
  constexpr int kRings = 6;  // whole rings up the texture, so it tiles
  return Paint(std::move(name), size, size, [=](Vec2 uv, int x, int y) {
    const float warp = Fractal(uv, 2, 2, 3, s);
    // The sine below repeats its absolute value for every 1 added here, so kRings must stay whole
    // for top and bottom to meet. The warp bends the rings and itself wraps.
    const float rings = uv.y * kRings + warp * 1.4f;
    const float late = SmoothStep(0.7f, 1.0f, std::abs(std::sin(kPi * rings)));
    // Few cells along x and many along y stretch the noise into fibres along the grain.
    const float fibre = Fractal(uv, 2, size / 4, 2, s + 7);
    // A full late ring with middling fibre gives 0.8 - 0.4 = 0.4, which is 40% of the way from
    // dark to light.
    const float tone = std::clamp(0.8f - 0.4f * late + 0.5f * (fibre - 0.5f), 0.0f, 1.0f);
    return Scaled(Color::Lerp(dark, light, tone), Speckle(x, y, s, 0.02f));
  });
}

TextureRef MakeBrushedMetalTexture(std::string name, int size, Color base, std::uint64_t seed) {
  const std::uint32_t s = FoldSeed(seed);
  return Paint(std::move(name), size, size, [=](Vec2 uv, int x, int y) {
    const float streaks = Fractal(uv, 2, size / 2, 2, s);
    const float sheen = Fractal(uv, 1, 2, 2, s + 11);
    // The noise moves the factor between 0.86 and 1.06 before the speckle.
    return Scaled(base, (0.86f + 0.12f * streaks + 0.08f * sheen) * Speckle(x, y, s, 0.015f));
  });
}

TextureRef MakeMottledTexture(std::string name, int size, Color a, Color b, int patches,
                              float grain, std::uint64_t seed) {
  const std::uint32_t s = FoldSeed(seed);
  const int cells = std::max(patches, 1);
  const float speckle = std::clamp(grain, 0.0f, 1.0f);
  return Paint(std::move(name), size, size, [=](Vec2 uv, int x, int y) {
    // Summed octaves gather around the middle, so this stretches 0.25..0.75 to the full range and
    // lets plain `a` and `b` show.
    const float t = SmoothStep(0.25f, 0.75f, Fractal(uv, cells, cells, 4, s));
    return Scaled(Color::Lerp(a, b, t), Speckle(x, y, s, speckle));
  });
}

TextureRef MakeBlockTexture(std::string name, int width, int height, const BlockPattern& pattern,
                            std::uint64_t seed) {
  const std::uint32_t s = FoldSeed(seed);
  const int columns = std::max(pattern.columns, 1);
  const int rows = std::max(pattern.rows, 1);
  const float blockWidth = static_cast<float>(width) / static_cast<float>(columns);
  const float blockHeight = static_cast<float>(height) / static_cast<float>(rows);
  const float joint = static_cast<float>(std::max(pattern.jointPixels, 0));
  return Paint(std::move(name), width, height, [=](Vec2, int x, int y) {
    const float px = static_cast<float>(x) + 0.5f;
    const float py = static_cast<float>(y) + 0.5f;
    const int row = static_cast<int>(py / blockHeight);
    const float shift = pattern.staggered && row % 2 == 1 ? blockWidth / 2.0f : 0.0f;
    // Worked for width 64, 4 columns and a shifted row: blocks are 16 wide and the shift is 8, so
    // pixel 60 gives 68.5 / 16, column 4. Wrap turns that into column 0 for the tone, so the block
    // cut by the right edge matches its other half on the left.
    const int column = static_cast<int>(std::floor((px + shift) / blockWidth));
    const float inX = px + shift - static_cast<float>(column) * blockWidth;
    const float inY = py - static_cast<float>(row) * blockHeight;
    // Each block gives up half a joint on every side, so two neighbours form a whole one.
    const float half = joint / 2.0f;
    if (inX < half || inX > blockWidth - half || inY < half || inY > blockHeight - half) {
      return Scaled(pattern.joint, Speckle(x, y, s, 0.04f));
    }
    // Each block its own shade; a lit upper edge and a shaded lower one give it some depth.
    float tone =
        1.0f + pattern.toneVariation * (2.0f * UnitHash(Wrap(column, columns), row, s) - 1.0f);
    // One pixel row inside the joint: for blocks 16 high with a joint of 2, inY 14.5 is lit and
    // 1.5 is shaded.
    if (inY > blockHeight - half - 1.0f) tone *= 1.06f;
    if (inY < half + 1.0f) tone *= 0.92f;
    return Scaled(pattern.block, tone * Speckle(x, y, s, pattern.grain));
  });
}

TextureRef MakeAsphaltTexture(std::string name, int size, Color base, std::uint64_t seed) {
  const std::uint32_t s = FoldSeed(seed);
  return Paint(std::move(name), size, size, [=](Vec2 uv, int x, int y) {
    const float patches = Fractal(uv, 4, 4, 3, s);
    // Unsmoothed, so grit is single pixels: about 5% turn light and 6% dark.
    const float grit = UnitHash(x, y, s + 3);
    float factor = 0.9f + 0.18f * patches;
    if (grit > 0.95f) {
      factor *= 1.45f;
    } else if (grit < 0.06f) {
      factor *= 0.7f;
    }
    return Scaled(base, factor * Speckle(x, y, s, 0.06f));
  });
}

TextureRef MakeGlassTexture(std::string name, int size) {
  return Paint(std::move(name), size, size, [](Vec2 uv, int, int) {
    // Diagonal bands, one wide and one narrow, once across: the texture tiles.
    const float d = uv.x + uv.y - std::floor(uv.x + uv.y);
    // A rising step times a falling one makes a soft-edged band, here full from 0.2 to 0.32 and
    // gone by 0.42.
    const float wide = SmoothStep(0.12f, 0.2f, d) * (1.0f - SmoothStep(0.32f, 0.42f, d));
    const float narrow = SmoothStep(0.5f, 0.53f, d) * (1.0f - SmoothStep(0.56f, 0.6f, d));
    // The larger one wins, and the wide band stops at 0.7, where v is 0.94 and alpha 0.91.
    const float reflection = std::max(wide * 0.7f, narrow);
    const float v = 0.8f + 0.2f * reflection;
    return Color{v, v, v, 0.7f + 0.3f * reflection};
  });
}

TextureRef MakeFabricTexture(std::string name, int size, int threads, Color warp, Color weft,
                             std::uint64_t seed) {
  const std::uint32_t s = FoldSeed(seed);
  // An even count keeps over and under alternating across the texture's edge.
  const int n = std::max(threads, 1);
  return Paint(std::move(name), size, size, [=](Vec2 uv, int x, int y) {
    const float fx = uv.x * static_cast<float>(n);
    const float fy = uv.y * static_cast<float>(n);
    const int cx = static_cast<int>(fx);
    const int cy = static_cast<int>(fy);
    // Over and under: the warp shows where the cell's indices add up even.
    const bool warpOnTop = (cx + cy) % 2 == 0;
    // Position across the upper thread, from 0 to 1: the warp runs along y, so its width is
    // measured in x, and the weft's in y.
    const float across = warpOnTop ? fx - static_cast<float>(cx) : fy - static_cast<float>(cy);
    // Brightest in the thread's middle at 1.0, falling to 0.72 at its sides, which makes it look
    // round.
    const float round = 0.72f + 0.28f * std::sin(kPi * across);
    const float slub = 0.94f + 0.1f * Fractal(uv, 3, 3, 2, s);
    return Scaled(warpOnTop ? warp : weft, round * slub * Speckle(x, y, s, 0.03f));
  });
}

TextureRef MakePerforatedTexture(std::string name, int size, int holes, Color plate, Color hole) {
  const int n = std::max(holes, 1);
  return Paint(std::move(name), size, size, [=](Vec2 uv, int, int) {
    const Vec2 cell = uv * static_cast<float>(n);
    // Measured from the cell's centre, so distances are shares of a cell. The rim ends at 0.26,
    // well inside the cell's 0.5, so neighbouring cells join in plain plate.
    const Vec2 offset = cell - glm::floor(cell) - Vec2(0.5f);
    const float distance = glm::length(offset);
    if (distance < 0.18f) return hole;
    // The rim is shaded on its lower side, as a hole punched in a lit plate looks.
    const float rim = 1.0f - SmoothStep(0.18f, 0.26f, distance);
    // At the hole's edge the lower half drops to 0.75 and the upper half only to 0.925.
    return Scaled(plate, 1.0f - 0.25f * rim * (offset.y < 0.0f ? 1.0f : 0.3f));
  });
}

TextureRef MakeWindowBayTexture(std::string name, int width, int height, const WindowBay& bay,
                                std::uint64_t seed) {
  const std::uint32_t s = FoldSeed(seed);
  // The limits keep the details inside the bay so that it tiles: the sill reaches at most 0.45 +
  // 0.03 from the centre, and the lintel's shadow at most 0.95 + 0.03 up.
  const float halfWidth = std::clamp(bay.windowWidth, 0.05f, 0.9f) / 2.0f;
  const float bottom = 0.3f;
  const float top = bottom + std::clamp(bay.windowHeight, 0.05f, 0.65f);
  constexpr float kFrame = 0.035f;
  return Paint(std::move(name), width, height, [=](Vec2 uv, int x, int y) {
    const float across = std::abs(uv.x - 0.5f);
    const bool inOpening = across < halfWidth && uv.y > bottom && uv.y < top;
    if (inOpening) {
      // `across` is mirrored about the centre, so half a frame width here draws a full-width
      // middle bar between the two panes.
      const bool onFrame = across > halfWidth - kFrame || across < kFrame / 2.0f ||
                           uv.y < bottom + kFrame || uv.y > top - kFrame;
      if (onFrame) return bay.frame;
      // Lighter towards the top, where the sky shows in it.
      const float sky = (uv.y - bottom) / (top - bottom);
      return Scaled(bay.glass, 0.8f + 0.35f * sky);
    }
    // Wider than the opening by 0.03 on each side; it includes uv.y == bottom, which the opening
    // leaves out, so no wall shows between them.
    const bool sill = across < halfWidth + 0.03f && uv.y > bottom - 0.04f && uv.y <= bottom;
    if (sill) return Scaled(bay.frame, 0.92f);
    // A shadow under the lintel, and the wall's own mottling.
    const float shade = across < halfWidth && uv.y >= top && uv.y < top + 0.03f ? 0.8f : 1.0f;
    const float mottle = 0.95f + 0.08f * Fractal(uv, 2, 2, 3, s);
    return Scaled(bay.wall, shade * mottle * Speckle(x, y, s, 0.02f));
  });
}

}  // namespace engine
