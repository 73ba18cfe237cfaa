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

constexpr Color kWoodLight{1.0f, 0.93f, 0.84f, 1.0f};
constexpr Color kWoodDark{0.66f, 0.54f, 0.42f, 1.0f};

// Neutral grain and brushing, tinted by the finish's colour.
const TextureRef& WoodGrain() {
  static const TextureRef t = engine::MakeWoodTexture("Wood", 128, kWoodLight, kWoodDark, 11);
  return t;
}
const TextureRef& Brushing() {
  static const TextureRef t =
      engine::MakeBrushedMetalTexture("Brushed steel", 64, Color::white, 12);
  return t;
}
const TextureRef& Paintwork() {
  static const TextureRef t = engine::MakeMottledTexture("Paintwork", 128, Color::white,
                                                         {0.93f, 0.93f, 0.92f, 1.0f}, 3, 0.02f, 13);
  return t;
}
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
const TextureRef& Holes() {
  static const TextureRef t =
      engine::MakePerforatedTexture("Pegboard", 64, 8, Color::white, {0.18f, 0.18f, 0.18f, 1.0f});
  return t;
}

Finish Tiled(Color color, const TextureRef& texture, float metres, float gloss = 0.0f) {
  return {color, texture, Vec2(metres), gloss};
}

}  // namespace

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

Finish Rubber(Color color) {
  return {color};
}

Finish Plaster(Color color) {
  return Tiled(color, Paintwork(), 2.5f);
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
  return Tiled(Color::white, t, 2.4f, 0.35f);
}

Finish CeilingPanels() {
  static const TextureRef t = engine::MakeBlockTexture("Ceiling panels", 64, 64,
                                                       {.columns = 2,
                                                        .rows = 2,
                                                        .jointPixels = 2,
                                                        .block = {0.95f, 0.95f, 0.93f, 1.0f},
                                                        .joint = {0.72f, 0.72f, 0.70f, 1.0f},
                                                        .toneVariation = 0.02f,
                                                        .grain = 0.05f},
                                                       18);
  return Tiled(Color::white, t, 1.2f);
}

Finish Asphalt() {
  static const TextureRef t =
      engine::MakeAsphaltTexture("Asphalt", 128, {0.25f, 0.25f, 0.27f, 1.0f}, 19);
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
  return Tiled(Color::white, t, 2.0f);
}

Finish Grass() {
  static const TextureRef t = engine::MakeMottledTexture("Grass", 128, {0.30f, 0.48f, 0.22f, 1.0f},
                                                         {0.40f, 0.57f, 0.27f, 1.0f}, 4, 0.12f, 21);
  return Tiled(Color::white, t, 6.0f);
}

Finish Leaves(Color color) {
  static const TextureRef t = engine::MakeMottledTexture("Leaves", 64, {0.72f, 0.78f, 0.70f, 1.0f},
                                                         Color::white, 6, 0.18f, 22);
  return Tiled(color, t, 0.8f);
}

Finish Bark() {
  static const TextureRef t = engine::MakeWoodTexture("Bark", 64, {0.46f, 0.34f, 0.22f, 1.0f},
                                                      {0.26f, 0.18f, 0.11f, 1.0f}, 23);
  return Tiled(Color::white, t, 0.6f);
}

Finish Fabric(Color color) {
  return Tiled(color, Weave(), 0.25f);
}

Finish Belt() {
  static const TextureRef t =
      engine::MakeStripesTexture("Belt ribs", 16, 4, 4, {0.13f, 0.13f, 0.14f, 1.0f},
                                 {0.07f, 0.07f, 0.08f, 1.0f}, engine::StripeDirection::Vertical);
  return Tiled(Color::white, t, 0.08f, 0.1f);
}

Finish Keypad(Color keys) {
  static const TextureRef t = engine::MakeBlockTexture("Keypad", 32, 32,
                                                       {.columns = 4,
                                                        .rows = 4,
                                                        .jointPixels = 3,
                                                        .block = Color::white,
                                                        .joint = {0.15f, 0.15f, 0.16f, 1.0f},
                                                        .toneVariation = 0.0f,
                                                        .grain = 0.0f},
                                                       27);
  return {keys, t, Vec2(0.0f), 0.3f};
}

Finish PriceTags(int slots) {
  // A white card a place, with a coloured band along its top and a bar code; no figures, as
  // the prices are the player's to set.
  static std::map<int, TextureRef> strips;
  const int n = std::clamp(slots, 1, 32);
  TextureRef& strip = strips[n];
  if (!strip) {
    constexpr int kPerTag = 32;
    constexpr int kHeight = 16;
    const auto fill = [](int x, int y) {
      const int in = x % kPerTag;
      // Between the cards the clear channel shows the rail's dark groove.
      constexpr engine::Rgba8 kChannel{88, 90, 96, 255};
      if (in < 6 || in >= kPerTag - 6 || y < 2 || y >= kHeight - 1) return kChannel;
      if (y >= kHeight - 5) return engine::Rgba8{246, 196, 40, 255};
      const bool bar = y >= 3 && y < 7 && in >= 9 && in < 23 && (in * 7 % 5) < 3;
      return bar ? engine::Rgba8{30, 30, 32, 255} : engine::Rgba8{250, 250, 246, 255};
    };
    strip = std::make_shared<const engine::Texture>("Price tags " + std::to_string(n), kPerTag * n,
                                                    kHeight, fill);
  }
  return {Color::white, strip};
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
  return {Color::white, t, {0.8f, 0.6f}};
}

Finish Pegboard(Color color) {
  return Tiled(color, Holes(), 0.2f, 0.2f);
}

Finish WireDeck(Color color) {
  static const TextureRef t = engine::MakeBlockTexture("Wire deck", 64, 64,
                                                       {.columns = 8,
                                                        .rows = 8,
                                                        .jointPixels = 2,
                                                        .block = {0.22f, 0.22f, 0.23f, 1.0f},
                                                        .joint = Color::white,
                                                        .toneVariation = 0.0f,
                                                        .grain = 0.0f},
                                                       24);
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
  return {color, t, {1.2f, 8.0f}, 0.25f};
}

Finish WindowBays(int variant) {
  static const std::array<TextureRef, 4> walls = [] {
    constexpr std::array<Color, 4> kWalls{{{0.86f, 0.78f, 0.66f, 1.0f},
                                           {0.80f, 0.72f, 0.78f, 1.0f},
                                           {0.76f, 0.82f, 0.86f, 1.0f},
                                           {0.88f, 0.86f, 0.78f, 1.0f}}};
    std::array<TextureRef, 4> made;
    for (std::size_t i = 0; i < made.size(); ++i) {
      engine::WindowBay bay;
      bay.wall = kWalls[i];
      bay.frame = {0.95f, 0.95f, 0.93f, 1.0f};
      bay.glass = {0.34f, 0.44f, 0.54f, 1.0f};
      bay.windowWidth = 0.46f;
      bay.windowHeight = 0.5f;
      made[i] =
          engine::MakeWindowBayTexture("Window bays " + std::to_string(i), 64, 64, bay, 26 + i);
    }
    return made;
  }();
  return {Color::white, walls[static_cast<std::size_t>(variant) % walls.size()], Vec2(3.0f)};
}

Finish Glass(Color tint, float opacity) {
  static const TextureRef t = engine::MakeGlassTexture("Glass", 64);
  return {{tint.r, tint.g, tint.b, opacity}, t, Vec2(0.0f), 0.9f};
}

Finish Glow(Color color) {
  return {color, nullptr, Vec2(0.0f), 0.0f, color};
}

}  // namespace content::surfaces
