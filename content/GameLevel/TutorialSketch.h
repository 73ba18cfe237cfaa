#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Color.h"
#include "engine/render/Rgba8.h"
#include "engine/render/Texture.h"

namespace content {

// A small pixel canvas the tutorial pages and the build menu's pictures are drawn on with flat
// shapes and block capitals.
// Coordinates are pixels from the bottom-left corner (y up, like texture rows); shapes are cut
// at the edges and later shapes paint over earlier ones.
class TutorialSketch {
 public:
  // Pixels per font dot at scale 1: glyphs are 5 x 7 dots with one dot between them.
  static constexpr int kGlyphWidth = 5;
  static constexpr int kGlyphHeight = 7;

  TutorialSketch(int width, int height, engine::Color background);

  int width() const { return width_; }
  int height() const { return height_; }
  engine::Rgba8 pixel(int x, int y) const;

  // (x, y) is the bottom-left corner.
  void Rect(float x, float y, float w, float h, engine::Color color);
  void Frame(float x, float y, float w, float h, float thickness, engine::Color color);
  void Circle(engine::Vec2 centre, float radius, engine::Color color);
  void Ring(engine::Vec2 centre, float radius, float thickness, engine::Color color);
  void Triangle(engine::Vec2 a, engine::Vec2 b, engine::Vec2 c, engine::Color color);
  void Line(engine::Vec2 from, engine::Vec2 to, float thickness, engine::Color color);
  // A line ending in a head at `to`.
  void Arrow(engine::Vec2 from, engine::Vec2 to, float thickness, engine::Color color);
  // Block capitals (lower case is drawn as upper case), digits and . , ! ? : ' - % / + <
  // > =, centred on x, each line of `text` ('\n' between lines) below the last, the first
  // line's top at `top`. Characters without a glyph draw nothing and are logged.
  void Text(float x, float top, std::string_view text, int scale, engine::Color color);

  engine::TextureRef ToTexture(std::string name) const;
  // A texture drawn by `draw` on a fresh sketch when its pixels are first read (see
  // engine::Texture::Deferred); `draw` must own what it uses.
  static engine::TextureRef Deferred(std::string name, int width, int height,
                                     engine::Color background,
                                     std::function<void(TutorialSketch&)> draw);

 private:
  void Fill(int x0, int y0, int x1, int y1, engine::Rgba8 color);
  template <class Inside>
  void FillWhere(engine::Vec2 min, engine::Vec2 max, engine::Rgba8 color, const Inside& inside);
  void Glyph(char c, int left, int top, int scale, engine::Rgba8 color);

  int width_;
  int height_;
  std::vector<engine::Rgba8> pixels_;
};

// Colours the drawn pictures share, so a box or a good looks the same in the tutorial and on
// the tablet.
namespace sketch {
inline constexpr engine::Color kInk{0.12f, 0.12f, 0.16f, 1.0f};
inline constexpr engine::Color kCardboard{0.80f, 0.62f, 0.38f, 1.0f};
inline constexpr engine::Color kTape{0.93f, 0.86f, 0.62f, 1.0f};
inline constexpr engine::Color kRed{0.85f, 0.20f, 0.20f, 1.0f};
inline constexpr engine::Color kYellow{0.98f, 0.80f, 0.20f, 1.0f};
inline constexpr engine::Color kBlue{0.20f, 0.45f, 0.80f, 1.0f};
inline constexpr engine::Color kGreen{0.20f, 0.70f, 0.30f, 1.0f};
// Goods on shelves, taken in turn.
inline constexpr engine::Color kGoods[] = {
    kRed, kYellow, kBlue, kGreen, {0.95f, 0.55f, 0.15f, 1.0f}, {0.60f, 0.35f, 0.75f, 1.0f}};
}  // namespace sketch

}  // namespace content
