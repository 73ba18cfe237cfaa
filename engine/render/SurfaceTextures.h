#pragma once

#include <cstdint>
#include <string>

#include "engine/render/Color.h"
#include "engine/render/Texture.h"

// Surface textures for content that ships without image files. Each one repeats seamlessly
// across its edges, so a material can tile it over a part of any size (Material::SetTileSize).
// Sizes are in pixels; a seed picks one of many alike textures, the same on every machine.
// Made white or grey where a material's colour is meant to tint them.
namespace engine {

// Wood grain running along x: growth rings between `light` and `dark`, with fine fibres.
TextureRef MakeWoodTexture(std::string name, int size, Color light, Color dark, std::uint64_t seed);

// Brushed metal: `base` with fine streaks along x and a faint sheen.
TextureRef MakeBrushedMetalTexture(std::string name, int size, Color base, std::uint64_t seed);

// `a` and `b` mottled together in soft patches, about `patches` across (painted plaster,
// concrete, grass, foliage); `grain` in [0, 1] adds a speckle to every pixel.
TextureRef MakeMottledTexture(std::string name, int size, Color a, Color b, int patches,
                              float grain, std::uint64_t seed);

// Rectangular blocks set in joints: floor and wall tiles, paving slabs, bricks, ceiling panels.
struct BlockPattern {
  int columns = 4;         // blocks across the texture
  int rows = 4;            // and up it: even when staggered, or the texture would not tile
  bool staggered = false;  // every other row shifted by half a block (running bond)
  int jointPixels = 2;     // joint width
  Color block = Color::white;
  Color joint = Color::grey;
  float toneVariation = 0.05f;  // each block lighter or darker by up to this share
  float grain = 0.03f;          // speckle on the blocks' faces
};
TextureRef MakeBlockTexture(std::string name, int width, int height, const BlockPattern& pattern,
                            std::uint64_t seed);

// Asphalt: `base` with light and dark grit and faint worn patches.
TextureRef MakeAsphaltTexture(std::string name, int size, Color base, std::uint64_t seed);

// Window glass: faint diagonal reflections on white, a little more opaque where they are (the
// material's colour gives the tint and how see-through it is).
TextureRef MakeGlassTexture(std::string name, int size);

// A plain weave of `threads` threads each way: `warp` running along y, `weft` along x.
TextureRef MakeFabricTexture(std::string name, int size, int threads, Color warp, Color weft,
                             std::uint64_t seed);

// A plate with `holes` rows and columns of round holes (pegboard, perforated uprights).
TextureRef MakePerforatedTexture(std::string name, int size, int holes, Color plate, Color hole);

// One bay of a facade: wall round a framed two-pane window with a sill. Tiled, bays make the
// rows of windows of a building, one storey per repeat up.
struct WindowBay {
  Color wall = Color::white;
  Color frame = Color::white;
  Color glass = Color::grey;
  float windowWidth = 0.5f;   // share of the bay's width
  float windowHeight = 0.5f;  // share of its height, above a sill at 0.3
};
TextureRef MakeWindowBayTexture(std::string name, int width, int height, const WindowBay& bay,
                                std::uint64_t seed);

}  // namespace engine
