/*
 * Turns a colour into a Finish: the colour, an optional texture, the metres one repeat of it
 * covers, a gloss and, for lamps, a glow. Textures sit in function-local statics, made on the
 * first call and shared by later ones. The neutral ones at the top serve several finishes, which
 * differ by tint and repeat size; patterns with their own layout are made inside the finish that
 * uses them. Canvas alone keeps a texture for each colour asked for.
 */
#include "content/GameLevel/Surfaces.h"

#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <string>

#include "engine/render/ProceduralTextures.h"
#include "engine/render/SurfaceTextures.h"

namespace content::surfaces {

namespace {

using engine::Color;
using engine::TextureRef;
using engine::Vec2;

// Both tones are kept pale enough for a finish's tint to set the final colour; Wood and Bark share
// them.
constexpr Color kWoodLight{1.0f, 0.93f, 0.84f, 1.0f};
constexpr Color kWoodDark{0.66f, 0.54f, 0.42f, 1.0f};

// Neutral grain, brushing, mottling and weave, tinted by the finishes' colours: one texture
// serves many finishes, and every texture in view costs the renderer a draw.
const TextureRef& WoodGrain() {
  static const TextureRef t = engine::MakeWoodTexture("Wood", 128, kWoodLight, kWoodDark, 11);
  return t;
}
const TextureRef& Brushing() {
  static const TextureRef t =
      engine::MakeBrushedMetalTexture("Brushed steel", 64, Color::white, 12);
  return t;
}
// The shared mottling behind plaster, concrete, grass, leaves and cardboard. A change to its tones
// or size shows on all five.
const TextureRef& Cast() {
  static const TextureRef t = engine::MakeMottledTexture("Concrete", 128, Color::white,
                                                         {0.86f, 0.86f, 0.84f, 1.0f}, 5, 0.08f, 14);
  return t;
}
const TextureRef& Weave() {
  static const TextureRef t =
      engine::MakeFabricTexture("Weave", 64, 16, Color::white, {0.88f, 0.88f, 0.88f, 1.0f}, 15);
  return t;
}
// The holes are dark paint in the texture, not openings, so nothing shows through the board.
const TextureRef& Holes() {
  static const TextureRef t =
      engine::MakePerforatedTexture("Pegboard", 64, 8, Color::white, {0.18f, 0.18f, 0.18f, 1.0f});
  return t;
}

// Uses one repeat length for both directions, so a pattern that is not square has to fill in its
// Finish directly, as Bricks does. Gloss left out means fully matte.
Finish Tiled(Color color, const TextureRef& texture, float metres, float gloss = 0.0f) {
  return {color, texture, Vec2(metres), gloss};
}

}  // namespace

// With no texture there is nothing to tile, so the repeat is left at zero.
Finish PaintedMetal(Color color) {
  return {color, nullptr, Vec2(0.0f), 0.3f};
}

Finish BrushedSteel(Color tint) {
  return Tiled(tint, Brushing(), 0.5f, 0.6f);
}

Finish Wood(Color tint) {
  return Tiled(tint, WoodGrain(), 0.9f, 0.2f);
}

Finish Plastic(Color color) {
  return {color, nullptr, Vec2(0.0f), 0.45f};
}

// Only the colour is given; the other members keep the defaults of Finish.
Finish Rubber(Color color) {
  return {color};
}

// A 3 m repeat spreads the mottling twice as wide as on Concrete, which suits a wall seen from a
// distance.
Finish Plaster(Color color) {
  return Tiled(color, Cast(), 3.0f);
}

Finish FlatPaint(Color color) {
  return {color};
}

Finish Concrete(Color color) {
  return Tiled(color, Cast(), 1.5f);
}

Finish Bricks() {
  static const TextureRef t = engine::MakeBlockTexture("Bricks", 128, 128,
                                                       {.columns = 4,
                                                        .rows = 8,
                                                        .staggered = true,
                                                        .jointPixels = 2,
                                                        .block = {0.66f, 0.34f, 0.25f, 1.0f},
                                                        .joint = {0.80f, 0.78f, 0.72f, 1.0f},
                                                        .toneVariation = 0.12f,
                                                        .grain = 0.08f},
                                                       16);
  // Four columns over 1 m and eight rows over 0.6 m make each brick, joint included, 25 cm by 7.5
  // cm. Change the counts and the repeat together to keep that size.
  return {Color::white, t, {1.0f, 0.6f}};
}

Finish FloorTiles() {
  static const TextureRef t = engine::MakeBlockTexture("Floor tiles", 128, 128,
                                                       {.columns = 4,
                                                        .rows = 4,
                                                        .jointPixels = 2,
                                                        .block = {0.90f, 0.89f, 0.86f, 1.0f},
                                                        .joint = {0.62f, 0.61f, 0.58f, 1.0f},
                                                        .toneVariation = 0.04f,
                                                        .grain = 0.025f},
                                                       17);
  // Four tiles over 2.4 m make each one 60 cm square.
  return Tiled(Color::white, t, 2.4f, 0.35f);
}

Finish Ceiling() {
  return {{0.95f, 0.95f, 0.93f, 1.0f}};
}

Finish Asphalt() {
  static const TextureRef t =
      engine::MakeAsphaltTexture("Asphalt", 128, {0.25f, 0.25f, 0.27f, 1.0f}, 19);
  // The asphalt's grey is in the texture itself, so the tint stays white; a grey tint would darken
  // it twice.
  return Tiled(Color::white, t, 4.0f);
}

Finish Paving() {
  static const TextureRef t = engine::MakeBlockTexture("Paving", 128, 128,
                                                       {.columns = 4,
                                                        .rows = 4,
                                                        .staggered = true,
                                                        .jointPixels = 2,
                                                        .block = {0.74f, 0.73f, 0.70f, 1.0f},
                                                        .joint = {0.52f, 0.51f, 0.49f, 1.0f},
                                                        .toneVariation = 0.06f,
                                                        .grain = 0.06f},
                                                       20);
  // Four slabs over 2 m are 50 cm each, with the rows staggered.
  return Tiled(Color::white, t, 2.0f);
}

Finish Grass() {
  // The longest repeat given to the mottling, 5 m, so that the pattern recurs less often across
  // wide lawns.
  return Tiled({0.38f, 0.56f, 0.28f, 1.0f}, Cast(), 5.0f);
}

Finish Leaves(Color color) {
  return Tiled(color, Cast(), 0.8f);
}

Finish Bark() {
  // The same grain as Wood, squeezed from 0.9 m to 0.5 m a repeat and tinted dark, so it looks
  // finer and rougher than a board.
  return Tiled({0.50f, 0.36f, 0.24f, 1.0f}, WoodGrain(), 0.5f);
}

Finish Fabric(Color color) {
  return Tiled(color, Weave(), 0.25f);
}

Finish Belt() {
  static const TextureRef t =
      engine::MakeStripesTexture("Belt ribs", 16, 4, 4, {0.13f, 0.13f, 0.14f, 1.0f},
                                 {0.07f, 0.07f, 0.08f, 1.0f}, engine::StripeDirection::Vertical);
  // The pattern repeats every 8 cm, which keeps the ribs narrow on a counter's belt.
  return Tiled(Color::white, t, 0.08f, 0.1f);
}

Finish Cardboard(Color color) {
  return Tiled(color, Cast(), 0.6f);
}

Finish CartonStack() {
  static const TextureRef t = engine::MakeBlockTexture("Carton stack", 64, 64,
                                                       {.columns = 2,
                                                        .rows = 2,
                                                        .staggered = true,
                                                        .jointPixels = 2,
                                                        .block = {0.78f, 0.62f, 0.42f, 1.0f},
                                                        .joint = {0.42f, 0.32f, 0.20f, 1.0f},
                                                        .toneVariation = 0.08f,
                                                        .grain = 0.05f},
                                                       28);
  // Two columns over 0.8 m and two rows over 0.6 m make cartons 40 cm wide and 30 cm high. The
  // dark joints read as the gaps between them.
  return {Color::white, t, {0.8f, 0.6f}};
}

Finish Pegboard(Color color) {
  return Tiled(color, Holes(), 0.2f, 0.2f);
}

Finish WireDeck(Color color) {
  // The roles are swapped here: the joints are the wires and the blocks the dark gaps between
  // them. White joints let the finish's colour show on the wires, and zero variation and grain
  // keep the gaps even.
  static const TextureRef t = engine::MakeBlockTexture("Wire deck", 64, 64,
                                                       {.columns = 8,
                                                        .rows = 8,
                                                        .jointPixels = 2,
                                                        .block = {0.22f, 0.22f, 0.23f, 1.0f},
                                                        .joint = Color::white,
                                                        .toneVariation = 0.0f,
                                                        .grain = 0.0f},
                                                       24);
  // Eight cells over 0.4 m give a 5 cm mesh.
  return Tiled(color, t, 0.4f, 0.3f);
}

Finish Cladding(Color color) {
  static const TextureRef t = engine::MakeBlockTexture("Cladding", 64, 64,
                                                       {.columns = 4,
                                                        .rows = 1,
                                                        .jointPixels = 4,
                                                        .block = Color::white,
                                                        .joint = {0.70f, 0.70f, 0.72f, 1.0f},
                                                        .toneVariation = 0.02f,
                                                        .grain = 0.02f},
                                                       25);
  // Four columns over 1.2 m put a rib every 30 cm. The single row is stretched over 8 m so that
  // cross seams stay far apart.
  return {color, t, {1.2f, 8.0f}, 0.25f};
}

Finish WindowBays(Color wall) {
  static const TextureRef t = engine::MakeWindowBayTexture("Window bays", 64, 64,
                                                           {.wall = Color::white,
                                                            .frame = {0.98f, 0.98f, 0.97f, 1.0f},
                                                            .glass = {0.38f, 0.48f, 0.58f, 1.0f},
                                                            .windowWidth = 0.46f,
                                                            .windowHeight = 0.5f},
                                                           26);
  // One bay is 3 m square, matching the storey height in TownLayout.h: a wall 9 m high shows three
  // whole rows of windows. The wall's tint covers the whole texture, so it shades the frames and
  // glass a little too.
  return {wall, t, Vec2(3.0f)};
}

Finish Canvas(Color stripe) {
  // Stripes a quarter of a repeat wide woven into the weave, one texture a colour.
  static std::map<std::uint32_t, TextureRef> canvases;
  // The key packs the 8-bit red, green and blue, so 204, 31, 31 becomes 0xCC1F1F. Alpha is left
  // out, and stripes that round to the same three bytes share one texture.
  const engine::Rgba8 key = stripe.ToRgba8();
  // Looking up a new key inserts an empty reference; assigning through `canvas` below stores the
  // texture in the map for the next call.
  TextureRef& canvas = canvases[static_cast<std::uint32_t>(key.r) << 16 |
                                static_cast<std::uint32_t>(key.g) << 8 | key.b];
  if (!canvas) {
    const TextureRef& weave = Weave();
    // The lambda copies the weave's reference and the stripe colour because a deferred fill may
    // run after this function has returned, when its locals are gone.
    canvas = engine::Texture::DeferredFill(
        "Canvas", weave->width(), weave->height(), [weave, stripe](int x, int y) {
          const Color thread = Color::FromRgba8(weave->pixel(x, y));
          // Splits the width into four bands and colours the second and fourth. With a weave 64
          // pixels wide, x from 16 to 31 gives 1 and from 48 to 63 gives 3, both odd; the other
          // two bands stay off-white.
          const bool coloured = (x * 4 / weave->width()) % 2 == 1;
          // Multiplying by the thread keeps the weave's light and dark visible in both bands.
          return (thread * (coloured ? stripe : Color{0.97f, 0.97f, 0.95f, 1.0f})).ToRgba8();
        });
  }
  // The stripe colour is already in the pixels, so the tint is white. One repeat covers 1 m,
  // making each band 25 cm wide.
  return {Color::white, canvas, {1.0f, 1.0f}};
}

Finish Glass(Color tint, float opacity) {
  static const TextureRef t = engine::MakeGlassTexture("Glass", 64);
  // The `opacity` argument becomes the alpha; the tint's own alpha is ignored.
  return {{tint.r, tint.g, tint.b, opacity}, t, Vec2(0.0f), 0.9f};
}

Finish Glow(Color color) {
  // The colour is passed twice, once for the surface and once for the glow. Gloss is written out
  // as zero only because the glow comes after it in the member order.
  return {color, nullptr, Vec2(0.0f), 0.0f, color};
}

}  // namespace content::surfaces
