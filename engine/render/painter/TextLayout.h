#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "engine/text/RichText.h"
#include "engine/ui/Text.h"

namespace engine {

// Glyph widths at the size being laid out: the painter's fonts, or a stand-in in tests.
class GlyphMetrics {
 public:
  virtual ~GlyphMetrics() = default;
  virtual float Advance(char32_t character, bool bold) const = 0;
};

// A label's runs placed in its box, in pixels from the box's top-left corner (y down).
class TextLayout {
 public:
  // A stretch of one run on one line; `position` is the top-left corner of its first glyph's
  // line box.
  struct Piece {
    std::uint32_t run = 0;
    std::uint32_t begin = 0;  // bytes of the run's text
    std::uint32_t end = 0;
    Vec2 position{0.0f};
  };

  // Words wrap at the box's width (a word wider than the box breaks between characters) and
  // '\n' starts a line; lines are aligned in the box as the alignment says. Text taller than
  // the box overflows it (evenly, when centred) rather than losing lines.
  void LayOut(std::span<const TextRun> runs, TextAlignment alignment, Vec2 boxSize,
              float lineHeight, const GlyphMetrics& metrics);

  const std::vector<Piece>& pieces() const { return pieces_; }
  // Where typing would go on: just past the last character, at the top of its line.
  Vec2 caret() const { return caret_; }
  int lineCount() const { return static_cast<int>(lines_.size()); }

 private:
  struct Glyph {
    std::uint32_t run;
    std::uint32_t begin;
    std::uint32_t length;
    char32_t character;
    float advance;
  };
  struct Line {
    std::size_t begin;  // glyphs
    std::size_t end;
    float width;  // without trailing spaces, for alignment
    float fullWidth;
  };

  void Decode(std::span<const TextRun> runs, const GlyphMetrics& metrics);
  void BreakLines(float maxWidth);
  void CloseLine(std::size_t begin, std::size_t end);
  void Place(TextAlignment alignment, Vec2 boxSize, float lineHeight);

  // Kept between calls so laying out a frame's labels does not allocate.
  std::vector<Glyph> glyphs_;
  std::vector<Line> lines_;
  std::vector<Piece> pieces_;
  Vec2 caret_{0.0f};
};

}  // namespace engine
