#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Color.h"
#include "engine/render/Rgba8.h"
#include "engine/render/Texture.h"

namespace content {

// A small pixel canvas the tutorial pages are drawn on with flat shapes and block capitals.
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

 private:
  void Fill(int x0, int y0, int x1, int y1, engine::Rgba8 color);
  template <class Inside>
  void FillWhere(engine::Vec2 min, engine::Vec2 max, engine::Rgba8 color, const Inside& inside);
  void Glyph(char c, int left, int top, int scale, engine::Rgba8 color);

  int width_;
  int height_;
  std::vector<engine::Rgba8> pixels_;
};

}  // namespace content
