/*
 * Paints flat shapes and block letters into a pixel array in memory and turns the result into
 * textures. Rectangles and font dots go through Fill(), which clips whole rows, while round and
 * slanted shapes go through FillWhere(), which tests pixel centres one by one. Both overwrite what
 * was there, so the last shape wins. Rows are stored from the bottom up, which is why text and
 * glyphs count downwards from their top. Deferred() postpones all of this by handing the texture a
 * function that builds a sketch, draws on it and gives up its pixels.
 */
#include "content/GameLevel/TutorialSketch.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstddef>
#include <memory>
#include <utility>

#include "engine/log/Log.h"

namespace content {

namespace {

using engine::Vec2;

// Glyph() reads every row and column without checking, so each entry needs all seven rows and each
// row at least five characters.
struct GlyphRows {
  char c;
  const char* rows[TutorialSketch::kGlyphHeight];  // top row first, '#' is a dot
};

// Letters are stored in upper case only. The space has no entry because Text() skips it before
// looking for a glyph.
constexpr GlyphRows kFont[] = {
    {'A', {".###.", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"}},
    {'B', {"####.", "#...#", "#...#", "####.", "#...#", "#...#", "####."}},
    {'C', {".###.", "#...#", "#....", "#....", "#....", "#...#", ".###."}},
    {'D', {"####.", "#...#", "#...#", "#...#", "#...#", "#...#", "####."}},
    {'E', {"#####", "#....", "#....", "####.", "#....", "#....", "#####"}},
    {'F', {"#####", "#....", "#....", "####.", "#....", "#....", "#...."}},
    {'G', {".###.", "#...#", "#....", "#.###", "#...#", "#...#", ".####"}},
    {'H', {"#...#", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"}},
    {'I', {".###.", "..#..", "..#..", "..#..", "..#..", "..#..", ".###."}},
    {'J', {"..###", "...#.", "...#.", "...#.", "...#.", "#..#.", ".##.."}},
    {'K', {"#...#", "#..#.", "#.#..", "##...", "#.#..", "#..#.", "#...#"}},
    {'L', {"#....", "#....", "#....", "#....", "#....", "#....", "#####"}},
    {'M', {"#...#", "##.##", "#.#.#", "#.#.#", "#...#", "#...#", "#...#"}},
    {'N', {"#...#", "#...#", "##..#", "#.#.#", "#..##", "#...#", "#...#"}},
    {'O', {".###.", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."}},
    {'P', {"####.", "#...#", "#...#", "####.", "#....", "#....", "#...."}},
    {'Q', {".###.", "#...#", "#...#", "#...#", "#.#.#", "#..#.", ".##.#"}},
    {'R', {"####.", "#...#", "#...#", "####.", "#.#..", "#..#.", "#...#"}},
    {'S', {".####", "#....", "#....", ".###.", "....#", "....#", "####."}},
    {'T', {"#####", "..#..", "..#..", "..#..", "..#..", "..#..", "..#.."}},
    {'U', {"#...#", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."}},
    {'V', {"#...#", "#...#", "#...#", "#...#", "#...#", ".#.#.", "..#.."}},
    {'W', {"#...#", "#...#", "#...#", "#.#.#", "#.#.#", "#.#.#", ".#.#."}},
    {'X', {"#...#", "#...#", ".#.#.", "..#..", ".#.#.", "#...#", "#...#"}},
    {'Y', {"#...#", "#...#", ".#.#.", "..#..", "..#..", "..#..", "..#.."}},
    {'Z', {"#####", "....#", "...#.", "..#..", ".#...", "#....", "#####"}},
    {'0', {".###.", "#...#", "#..##", "#.#.#", "##..#", "#...#", ".###."}},
    {'1', {"..#..", ".##..", "..#..", "..#..", "..#..", "..#..", ".###."}},
    {'2', {".###.", "#...#", "....#", "...#.", "..#..", ".#...", "#####"}},
    {'3', {"####.", "....#", "....#", ".###.", "....#", "....#", "####."}},
    {'4', {"...#.", "..##.", ".#.#.", "#..#.", "#####", "...#.", "...#."}},
    {'5', {"#####", "#....", "####.", "....#", "....#", "#...#", ".###."}},
    {'6', {"..##.", ".#...", "#....", "####.", "#...#", "#...#", ".###."}},
    {'7', {"#####", "....#", "...#.", "..#..", ".#...", ".#...", ".#..."}},
    {'8', {".###.", "#...#", "#...#", ".###.", "#...#", "#...#", ".###."}},
    {'9', {".###.", "#...#", "#...#", ".####", "....#", "...#.", ".##.."}},
    {'.', {".....", ".....", ".....", ".....", ".....", ".##..", ".##.."}},
    {',', {".....", ".....", ".....", ".....", ".##..", "..#..", ".#..."}},
    {'!', {"..#..", "..#..", "..#..", "..#..", "..#..", ".....", "..#.."}},
    {'?', {".###.", "#...#", "....#", "...#.", "..#..", ".....", "..#.."}},
    {':', {".....", ".##..", ".##..", ".....", ".##..", ".##..", "....."}},
    {'\'', {"..#..", "..#..", ".#...", ".....", ".....", ".....", "....."}},
    {'-', {".....", ".....", ".....", "#####", ".....", ".....", "....."}},
    {'%', {"##...", "##..#", "...#.", "..#..", ".#...", "#..##", "...##"}},
    {'/', {".....", "....#", "...#.", "..#..", ".#...", "#....", "....."}},
    {'+', {".....", "..#..", "..#..", "#####", "..#..", "..#..", "....."}},
    {'<', {"...#.", "..#..", ".#...", "#....", ".#...", "..#..", "...#."}},
    {'>', {".#...", "..#..", "...#.", "....#", "...#.", "..#..", ".#..."}},
    {'=', {".....", ".....", "#####", ".....", "#####", ".....", "....."}},
};

const GlyphRows* FindGlyph(char c) {
  // The cast to unsigned char is needed because std::toupper is undefined for negative values,
  // which a plain char can hold outside ASCII.
  const char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  for (const GlyphRows& glyph : kFont) {
    if (glyph.c == upper) return &glyph;
  }
  return nullptr;
}

// Tells on which side of the line from a to b the point p lies: positive to the left, negative to
// the right, zero on the line. For a = (0, 0), b = (4, 0) and p = (0, 3) it gives 12.
float Cross(Vec2 a, Vec2 b, Vec2 p) {
  return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
}

float DistanceToSegment(Vec2 p, Vec2 a, Vec2 b) {
  const Vec2 ab = b - a;
  const float length2 = glm::dot(ab, ab);
  // t is how far along the segment the nearest point lies, held to 0..1 so that points beyond an
  // end measure to that end. For a = (0, 0), b = (10, 0) and p = (13, 4), 1.3 becomes 1 and the
  // distance is 5. A segment without length uses a, which avoids dividing by zero.
  const float t = length2 > 0.0f ? std::clamp(glm::dot(p - a, ab) / length2, 0.0f, 1.0f) : 0.0f;
  return glm::length(p - (a + t * ab));
}

}  // namespace

// The pixel array is sized from the clamped members, not the arguments, so width_ and height_ must
// stay declared before pixels_.
TutorialSketch::TutorialSketch(int width, int height, engine::Color background)
    : width_(std::clamp(width, 1, engine::Texture::kMaxSize)),
      height_(std::clamp(height, 1, engine::Texture::kMaxSize)),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_),
              background.ToRgba8()) {}

// Coordinates outside the canvas read the nearest edge pixel: at width 512, x = 600 reads column
// 511.
engine::Rgba8 TutorialSketch::pixel(int x, int y) const {
  x = std::clamp(x, 0, width_ - 1);
  y = std::clamp(y, 0, height_ - 1);
  return pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
                 static_cast<std::size_t>(x)];
}

// x1 and y1 are exclusive. The box is cut to the canvas first, so callers may pass shapes that
// reach over its edges.
void TutorialSketch::Fill(int x0, int y0, int x1, int y1, engine::Rgba8 color) {
  x0 = std::max(x0, 0);
  y0 = std::max(y0, 0);
  x1 = std::min(x1, width_);
  y1 = std::min(y1, height_);
  for (int y = y0; y < y1; ++y) {
    // A box with its right edge at or before its left gets a count of 0 and paints nothing.
    std::fill_n(pixels_.begin() + static_cast<std::ptrdiff_t>(y) * width_ + x0,
                std::max(0, x1 - x0), color);
  }
}

// Paints the pixels of the box whose centres pass the test.
template <class Inside>
void TutorialSketch::FillWhere(Vec2 min, Vec2 max, engine::Rgba8 color, const Inside& inside) {
  // Rounds the box outwards so that no pixel of the shape is missed; the test drops the extra
  // ones. From 3.2 to 5.5 it visits columns 3 to 6. Cutting to the canvas here keeps the index
  // below in range.
  const int x0 = std::max(0, static_cast<int>(std::floor(min.x)));
  const int y0 = std::max(0, static_cast<int>(std::floor(min.y)));
  const int x1 = std::min(width_, static_cast<int>(std::ceil(max.x)) + 1);
  const int y1 = std::min(height_, static_cast<int>(std::ceil(max.y)) + 1);
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) {
      if (inside(Vec2(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f))) {
        pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
                static_cast<std::size_t>(x)] = color;
      }
    }
  }
}

void TutorialSketch::Rect(float x, float y, float w, float h, engine::Color color) {
  // Rounds both edges rather than the width, so rectangles that share an edge meet without gap or
  // overlap. With x = 10.4 and w = 5.2 it covers 10 up to 16, and a neighbour starting at 15.6
  // also begins at 16.
  Fill(static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y)),
       static_cast<int>(std::lround(x + w)), static_cast<int>(std::lround(y + h)), color.ToRgba8());
}

void TutorialSketch::Frame(float x, float y, float w, float h, float thickness,
                           engine::Color color) {
  // The four bars lie inside the given rectangle, so a frame never grows beyond x, y, w and h.
  // They overlap at the corners, which is harmless as colours don't blend.
  Rect(x, y, w, thickness, color);
  Rect(x, y + h - thickness, w, thickness, color);
  Rect(x, y, thickness, h, color);
  Rect(x + w - thickness, y, thickness, h, color);
}

void TutorialSketch::Circle(Vec2 centre, float radius, engine::Color color) {
  FillWhere(centre - Vec2(radius), centre + Vec2(radius), color.ToRgba8(),
            [&](Vec2 p) { return glm::length(p - centre) <= radius; });
}

// `radius` is the outer edge and the thickness goes inwards: 44 and 4 paint distances 40 to 44. A
// thickness of the radius or more fills the whole disc.
void TutorialSketch::Ring(Vec2 centre, float radius, float thickness, engine::Color color) {
  FillWhere(centre - Vec2(radius), centre + Vec2(radius), color.ToRgba8(), [&](Vec2 p) {
    const float d = glm::length(p - centre);
    return d <= radius && d >= radius - thickness;
  });
}

void TutorialSketch::Triangle(Vec2 a, Vec2 b, Vec2 c, engine::Color color) {
  const Vec2 min = glm::min(a, glm::min(b, c));
  const Vec2 max = glm::max(a, glm::max(b, c));
  FillWhere(min, max, color.ToRgba8(), [&](Vec2 p) {
    const float d1 = Cross(a, b, p);
    const float d2 = Cross(b, c, p);
    const float d3 = Cross(c, a, p);
    const bool negative = d1 < 0 || d2 < 0 || d3 < 0;
    const bool positive = d1 > 0 || d2 > 0 || d3 > 0;
    // A point is outside when it lies left of one edge and right of another. Checking for mixed
    // signs accepts corners given in either turning direction, and points exactly on an edge count
    // as inside.
    return !(negative && positive);
  });
}

void TutorialSketch::Line(Vec2 from, Vec2 to, float thickness, engine::Color color) {
  const float half = thickness / 2.0f;
  // The box grows by half the thickness because the ends are round and reach that far past `from`
  // and `to`.
  FillWhere(glm::min(from, to) - Vec2(half), glm::max(from, to) + Vec2(half), color.ToRgba8(),
            [&](Vec2 p) { return DistanceToSegment(p, from, to) <= half; });
}

void TutorialSketch::Arrow(Vec2 from, Vec2 to, float thickness, engine::Color color) {
  const Vec2 along = to - from;
  const float length = glm::length(along);
  // Without length there is no direction, and the division below would be by zero.
  if (length <= 0.0f) return;
  const Vec2 direction = along / length;
  const Vec2 side{-direction.y, direction.x};
  // The head is three times as long as the shaft is thick and spreads 0.7 of that to each side.
  // From (230, 175) to (290, 175) at thickness 8 it is 24 long, so the shaft stops at x 266. An
  // arrow shorter than its head would have its shaft run backwards from `from`.
  const float head = thickness * 3.0f;
  const Vec2 base = to - direction * head;
  Line(from, base, thickness, color);
  Triangle(to, base + side * head * 0.7f, base - side * head * 0.7f, color);
}

void TutorialSketch::Glyph(char c, int left, int top, int scale, engine::Rgba8 color) {
  const GlyphRows* glyph = FindGlyph(c);
  if (!glyph) {
    // Text() still moves on by one place, so an unknown character leaves a gap.
    engine::Log::Warning(std::string("Tutorial text: no glyph for '") + c + "'");
    return;
  }
  for (int row = 0; row < kGlyphHeight; ++row) {
    for (int column = 0; column < kGlyphWidth; ++column) {
      if (glyph->rows[row][column] != '#') continue;
      const int x = left + column * scale;
      // Row 0 is the top one, but y grows upwards and Fill() wants the lower edge. With top = 30
      // and scale = 2, row 0 covers 28 to 30 and row 6 covers 16 to 18.
      const int y = top - (row + 1) * scale;
      Fill(x, y, x + scale, y + scale, color);
    }
  }
}

void TutorialSketch::Text(float x, float top, std::string_view text, int scale,
                          engine::Color color) {
  scale = std::max(scale, 1);
  const engine::Rgba8 rgba = color.ToRgba8();
  // Five dots and one empty dot per character; lines are seven dots high with three empty ones
  // between.
  const int advance = (kGlyphWidth + 1) * scale;
  const int lineHeight = (kGlyphHeight + 3) * scale;
  int lineTop = static_cast<int>(std::lround(top));
  std::size_t start = 0;
  // `<=` lets an empty text pass once as an empty line. Setting start to end + 1 after the last
  // line moves it past the size and ends the loop.
  while (start <= text.size()) {
    const std::size_t end = std::min(text.find('\n', start), text.size());
    const std::string_view line = text.substr(start, end - start);
    // The last character has no gap after it, so one dot comes off. "PLACE" at scale 2 is 5 * 12 -
    // 2 = 58 wide and, centred on 256, starts at 227.
    const int lineWidth = static_cast<int>(line.size()) * advance - scale;
    int left = static_cast<int>(std::lround(x)) - lineWidth / 2;
    for (char c : line) {
      if (c != ' ') Glyph(c, left, lineTop, scale, rgba);
      left += advance;
    }
    lineTop -= lineHeight;
    start = end + 1;
  }
}

// The sketch keeps its pixels and can be drawn on further.
engine::TextureRef TutorialSketch::ToTexture(std::string name) const {
  return std::make_shared<const engine::Texture>(std::move(name), width_, height_, pixels_);
}

// The constructor clamps its size, so width and height must already lie between 1 and
// engine::Texture::kMaxSize for the pixels to match the size given to the texture.
engine::TextureRef TutorialSketch::Deferred(std::string name, int width, int height,
                                            engine::Color background,
                                            std::function<void(TutorialSketch&)> draw) {
  return engine::Texture::Deferred(std::move(name), width, height,
                                   [width, height, background, draw = std::move(draw)] {
                                     TutorialSketch sketch(width, height, background);
                                     draw(sketch);
                                     // The explicit move is needed because a member of a local
                                     // object would otherwise be copied on return.
                                     return std::move(sketch.pixels_);
                                   });
}

}  // namespace content
