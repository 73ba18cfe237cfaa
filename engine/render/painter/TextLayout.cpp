/*
 * Turns styled runs into positioned pieces in three passes that hand over through member vectors:
 * decoding fills glyphs_, line breaking groups them into lines_, and placing emits pieces_ and
 * caret_. LayOut runs them in that order, as each reads what the one before left. Each pass clears
 * its own vector first, so one object can lay out label after label.
 */
#include "engine/render/painter/TextLayout.h"

#include <imgui.h>
#include <imgui_internal.h>

namespace engine {

namespace {

// Layout rounding must not wrap a line that fits exactly.
constexpr float kFitSlack = 0.01f;

// Fractions of the free space left of and above the text.
Vec2 AlignmentShare(TextAlignment alignment) {
  // Reads the alignment as a 3 by 3 grid numbered row by row: value 5 is column 2 of row 1, so the
  // shares are 1.0 and 0.5.
  const int index = static_cast<int>(alignment);
  return Vec2(static_cast<float>(index % 3) * 0.5f, static_cast<float>(index / 3) * 0.5f);
}

}  // namespace

void TextLayout::LayOut(std::span<const TextRun> runs, TextAlignment alignment, Vec2 boxSize,
                        float lineHeight, const GlyphMetrics& metrics) {
  Decode(runs, metrics);
  BreakLines(boxSize.x);
  Place(alignment, boxSize, lineHeight);
}

void TextLayout::Decode(std::span<const TextRun> runs, const GlyphMetrics& metrics) {
  glyphs_.clear();
  for (std::size_t r = 0; r < runs.size(); ++r) {
    const std::string& text = runs[r].text;
    const char* const start = text.data();
    const char* const stop = start + text.size();
    for (const char* at = start; at < stop;) {
      unsigned int character = 0;
      // The same decoding as the draw lists', so a stray byte measures as it draws.
      const int length = ImTextCharFromUtf8(&character, at, stop);
      if (length <= 0) break;
      glyphs_.push_back(Glyph{static_cast<std::uint32_t>(r), static_cast<std::uint32_t>(at - start),
                              static_cast<std::uint32_t>(length), character,
                              character == '\n' ? 0.0f : metrics.Advance(character, runs[r].bold)});
      at += length;
    }
  }
}

void TextLayout::BreakLines(float maxWidth) {
  lines_.clear();
  constexpr std::size_t kNone = static_cast<std::size_t>(-1);
  std::size_t lineBegin = 0;
  // The latest space after a word on this line, where the line may wrap.
  std::size_t lastSpace = kNone;
  bool wordSeen = false;
  float width = 0.0f;
  for (std::size_t i = 0; i < glyphs_.size(); ++i) {
    const Glyph& glyph = glyphs_[i];
    const bool space = glyph.character == ' ';
    if (glyph.character == '\n') {
      CloseLine(lineBegin, i);
      lineBegin = i + 1;
      lastSpace = kNone;
      wordSeen = false;
      width = 0.0f;
      continue;
    }
    // Spaces hang past the edge instead of wrapping.
    if (!space && i > lineBegin && width + glyph.advance > maxWidth + kFitSlack) {
      // With "ab cd", advances of 1 and a width of 4, 'd' overflows: the line closes at the space
      // and the next one starts at 'c'. Without a space to go back to, the break falls right
      // before the overflowing glyph.
      if (lastSpace != kNone) {
        CloseLine(lineBegin, lastSpace);
        lineBegin = lastSpace + 1;
        while (lineBegin < i && glyphs_[lineBegin].character == ' ') ++lineBegin;
      } else {
        CloseLine(lineBegin, i);
        lineBegin = i;
      }
      lastSpace = kNone;
      // Glyphs between the new line's start and i were measured on the old line, so their width is
      // summed again and they count as a word already begun.
      wordSeen = lineBegin < i;
      width = 0.0f;
      for (std::size_t j = lineBegin; j < i; ++j) width += glyphs_[j].advance;
    }
    if (space && wordSeen) lastSpace = i;
    wordSeen = wordSeen || !space;
    width += glyph.advance;
  }
  // Closes the last line even when it is empty, so empty text has one line and a trailing '\n'
  // leaves an empty line for the caret.
  CloseLine(lineBegin, glyphs_.size());
}

void TextLayout::CloseLine(std::size_t begin, std::size_t end) {
  float fullWidth = 0.0f;
  float width = 0.0f;
  for (std::size_t i = begin; i < end; ++i) {
    fullWidth += glyphs_[i].advance;
    // Stops at the last glyph that is not a space: two letters and two spaces of 10 each give a
    // width of 20 and a fullWidth of 40.
    if (glyphs_[i].character != ' ') width = fullWidth;
  }
  lines_.push_back(Line{begin, end, width, fullWidth});
}

void TextLayout::Place(TextAlignment alignment, Vec2 boxSize, float lineHeight) {
  pieces_.clear();
  const Vec2 share = AlignmentShare(alignment);
  const float textHeight = static_cast<float>(lines_.size()) * lineHeight;
  float y = (boxSize.y - textHeight) * share.y;
  for (const Line& line : lines_) {
    const float left = (boxSize.x - line.width) * share.x;
    float x = left;
    for (std::size_t i = line.begin; i < line.end; ++i) {
      const Glyph& glyph = glyphs_[i];
      // The first test starts a new piece on each line and keeps back() off an empty vector.
      const bool continues = i > line.begin && pieces_.back().run == glyph.run;
      if (continues) {
        pieces_.back().end = glyph.begin + glyph.length;
      } else {
        pieces_.push_back(Piece{glyph.run, glyph.begin, glyph.begin + glyph.length, Vec2(x, y)});
      }
      x += glyph.advance;
    }
    // Overwritten line by line, so the last line's value stays. It uses fullWidth so that the
    // caret moves past trailing spaces.
    caret_ = Vec2(left + line.fullWidth, y);
    y += lineHeight;
  }
}

}  // namespace engine
