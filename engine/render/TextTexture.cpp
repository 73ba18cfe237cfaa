/*
 * Paints lines of text over a copy of another texture's pixels. PaintText only packs its arguments
 * into a closure for Texture::Deferred; when the closure runs, it copies the background, takes the
 * parsed font from a cache kept for the process and hands both to a Painter. For each line the
 * Painter decodes the UTF-8, measures it in font units, settles scale, baseline and start, then
 * blends glyph by glyph. Font rows run downwards and texture rows upwards, so rows are flipped as
 * pixels are written.
 */
#include "engine/render/TextTexture.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/log/Log.h"

// Our own copy, kept to this file: the UI library links another.
#define STBTT_STATIC
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb/stb_truetype.h>

namespace engine {

namespace {

// Room left clear at either side of the widest line, as a share of the width.
constexpr float kSideMargin = 0.05f;

// `info` keeps a pointer into `data`, so `data` must not change or move to another buffer once the
// font is initialised.
struct Face {
  std::vector<unsigned char> data;
  stbtt_fontinfo info{};
  bool ready = false;
};

// Each file is read once for the process; a bad one is reported once.
const Face* FaceFrom(const std::filesystem::path& file) {
  static std::map<std::filesystem::path, std::unique_ptr<Face>> faces;
  std::unique_ptr<Face>& face = faces[file];
  // A face that failed stays in the map with `ready` false, so later calls return null here
  // without reading or warning again.
  if (face) return face->ready ? face.get() : nullptr;
  face = std::make_unique<Face>();
  std::ifstream in(file, std::ios::binary);
  face->data.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  // A missing or empty file leaves no bytes to parse, so it takes the same -1 as an unrecognised
  // font.
  const int offset = face->data.empty() ? -1 : stbtt_GetFontOffsetForIndex(face->data.data(), 0);
  face->ready = offset >= 0 && stbtt_InitFont(&face->info, face->data.data(), offset) != 0;
  if (!face->ready) {
    Log::Warning("Text texture: cannot read the font '" + file.string() + "'; no text painted");
    return nullptr;
  }
  return face.get();
}

// The code points of UTF-8 text; a byte that starts no valid sequence is skipped.
std::vector<int> CodePoints(std::string_view text) {
  std::vector<int> points;
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const int length = lead < 0x80           ? 1
                       : (lead >> 5) == 0x6  ? 2
                       : (lead >> 4) == 0xE  ? 3
                       : (lead >> 3) == 0x1E ? 4
                                             : 0;
    if (length == 0 || i + static_cast<std::size_t>(length) > text.size()) {
      ++i;
      continue;
    }
    // The mask strips the length bits from the lead byte, and each later byte adds six bits: C3 A9
    // gives 0xC3 & 0x1F = 3, then (3 << 6) | 0x29 = 0xE9.
    int point = length == 1 ? lead : lead & (0x7F >> length);
    bool valid = true;
    for (int k = 1; k < length; ++k) {
      const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
      valid = valid && (next & 0xC0) == 0x80;
      point = (point << 6) | (next & 0x3F);
    }
    if (!valid) {
      // Only the lead is dropped: the byte that broke the sequence may itself start a valid one.
      ++i;
      continue;
    }
    points.push_back(point);
    i += static_cast<std::size_t>(length);
  }
  return points;
}

// In unscaled font units, with the kerning towards the next point; the last point has none. Line
// measures and moves the pen with this same function, so the two agree.
float Advance(const stbtt_fontinfo& font, const std::vector<int>& points, std::size_t i) {
  int advance = 0;
  int bearing = 0;
  stbtt_GetCodepointHMetrics(&font, points[i], &advance, &bearing);
  const int kern =
      i + 1 < points.size() ? stbtt_GetCodepointKernAdvance(&font, points[i], points[i + 1]) : 0;
  return static_cast<float>(advance + kern);
}

void Blend(Rgba8& pixel, Color ink, float coverage) {
  const Color under = Color::FromRgba8(pixel);
  const float t = coverage * ink.a;
  Color mixed = Color::Lerp(under, ink, t);
  // Keeps an opaque background opaque under half-covered glyph edges, while on a clear one the
  // text brings its own alpha.
  mixed.a = std::max(under.a, t);
  pixel = mixed.ToRgba8();
}

class Painter {
 public:
  Painter(const Face& face, int width, int height, std::vector<Rgba8>& pixels)
      : font_(face.info), width_(width), height_(height), pixels_(pixels) {}

  void Line(const TextLine& line) {
    const std::vector<int> points = CodePoints(line.text);
    if (points.empty() || line.height <= 0.0f) return;
    float scale = stbtt_ScaleForPixelHeight(&font_, line.height * static_cast<float>(height_));
    float units = 0.0f;
    for (std::size_t i = 0; i < points.size(); ++i) units += Advance(font_, points, i);
    const float room = static_cast<float>(width_) * (1.0f - 2.0f * kSideMargin);
    // Width grows linearly with scale, so one division fits the line: 200 pixels across leave room
    // for 180, and a line measuring 240 shrinks to three quarters of its height.
    if (units * scale > room && units > 0.0f) scale = room / units;
    int ascent = 0;
    int descent = 0;
    int gap = 0;
    stbtt_GetFontVMetrics(&font_, &ascent, &descent, &gap);
    // Rows from the top, as the font's bitmaps run.
    const float middle = (1.0f - line.middle) * static_cast<float>(height_);
    // `descent` is negative below the baseline. With a middle at row 50, ascent 800, descent -200
    // and scale 0.02, the baseline is row 56: the text spans rows 40 to 60, centred on 50.
    const int baseline =
        static_cast<int>(std::lround(middle + 0.5f * static_cast<float>(ascent + descent) * scale));
    float pen = (static_cast<float>(width_) - units * scale) / 2.0f;
    for (std::size_t i = 0; i < points.size(); ++i) {
      Glyph(points[i], scale, pen, baseline, line.color);
      pen += Advance(font_, points, i) * scale;
    }
  }

 private:
  void Glyph(int point, float scale, float pen, int baseline, Color ink) {
    const int left = static_cast<int>(std::floor(pen));
    // The fraction of a pixel goes to the rasteriser instead of being rounded away, which keeps
    // the spacing between glyphs even.
    const float shift = pen - static_cast<float>(left);
    int x0 = 0;
    int y0 = 0;
    int x1 = 0;
    int y1 = 0;
    stbtt_GetCodepointBitmapBoxSubpixel(&font_, point, scale, scale, shift, 0.0f, &x0, &y0, &x1,
                                        &y1);
    const int w = x1 - x0;
    const int h = y1 - y0;
    if (w <= 0 || h <= 0) return;
    coverage_.assign(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), 0);
    stbtt_MakeCodepointBitmapSubpixel(&font_, coverage_.data(), w, h, w, scale, scale, shift, 0.0f,
                                      point);
    for (int gy = 0; gy < h; ++gy) {
      // `y0` is relative to the baseline and usually negative. In a texture 100 high, baseline 56
      // and `y0` -14 put the glyph's first row at 99 - 42 = 57. Rows and columns outside the
      // texture are skipped, so text may overhang its edges.
      const int row = height_ - 1 - (baseline + y0 + gy);
      if (row < 0 || row >= height_) continue;
      for (int gx = 0; gx < w; ++gx) {
        const int column = left + x0 + gx;
        const unsigned char c = coverage_[static_cast<std::size_t>(gy * w + gx)];
        if (column < 0 || column >= width_ || c == 0) continue;
        Blend(pixels_[static_cast<std::size_t>(row * width_ + column)], ink,
              static_cast<float>(c) / 255.0f);
      }
    }
  }

  // Borrowed, like `pixels_`: both must outlive the painter, and `pixels_` must hold width times
  // height entries.
  const stbtt_fontinfo& font_;
  int width_;
  int height_;
  std::vector<Rgba8>& pixels_;
  // Scratch for one glyph at a time, kept as a member so that its capacity is reused.
  std::vector<unsigned char> coverage_;
};

}  // namespace

TextureRef PaintText(std::string name, TextureRef background, std::vector<TextLine> lines,
                     std::filesystem::path fontFile) {
  // Read before the capture below moves `background` away. A null background gives a 0 by 0
  // texture, which matches the empty vector its painter returns.
  const int width = background ? background->width() : 0;
  const int height = background ? background->height() : 0;
  return Texture::Deferred(
      std::move(name), width, height,
      [background = std::move(background), lines = std::move(lines), font = std::move(fontFile)] {
        if (!background) return std::vector<Rgba8>{};
        // A copy, so the background itself stays unchanged; if it is deferred too, this read
        // paints it first.
        std::vector<Rgba8> pixels = background->pixels();
        const int w = background->width();
        const int h = background->height();
        if (const Face* face = w > 0 && h > 0 ? FaceFrom(font) : nullptr) {
          Painter painter(*face, w, h, pixels);
          for (const TextLine& line : lines) painter.Line(line);
        }
        return pixels;
      });
}

}  // namespace engine
