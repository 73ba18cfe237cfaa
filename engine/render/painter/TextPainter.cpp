/*
 * Draws a label as ImGui text: Draw lays it out with widths measured from the fonts it will be
 * drawn with, walks the resulting pieces twice, first for shadows and then for the text, and adds
 * the caret last. Both walks read the result kept in layout_, so the layout has to come first.
 */
#include "engine/render/painter/TextPainter.h"

#include <algorithm>
#include <cmath>

#include "engine/render/painter/ImGuiColor.h"
#include "engine/render/painter/UiFonts.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {

// Text lighter than this gets a shadow; dark text on light panels stays clean.
constexpr float kShadowLuminance = 0.35f;
constexpr float kShadowAlpha = 0.5f;
constexpr float kShadowOffsetPerPixel = 1.0f / 16.0f;
constexpr float kItalicSlant = 0.2f;
constexpr float kCaretWidthPerPixel = 0.07f;

// The fonts at one pixel size, as the layout measures them.
class FontMetrics : public GlyphMetrics {
 public:
  FontMetrics(const UiFonts& fonts, float pixelSize)
      : regular_(fonts.Pick(pixelSize, false)),
        bold_(fonts.Pick(pixelSize, true)),
        pixelSize_(pixelSize) {}

  float Advance(char32_t character, bool bold) const override {
    const ImFont& font = bold ? bold_ : regular_;
    // ImWchar may be only 16 bits wide, so characters above 0xFFFF are measured as the replacement
    // character U+FFFD.
    const auto c = static_cast<ImWchar>(character <= 0xFFFF ? character : 0xFFFD);
    // The advance is in pixels of the baked size: 10 pixels in a font baked at 18 measure about
    // 8.9 at 16.
    return font.GetCharAdvance(c) * pixelSize_ / font.FontSize;
  }

 private:
  const ImFont& regular_;
  const ImFont& bold_;
  float pixelSize_;
};

// Leans the glyphs drawn since `firstVertex` right above the baseline.
void Slant(ImDrawList& list, int firstVertex, float baseline) {
  for (int i = firstVertex; i < list.VtxBuffer.Size; ++i) {
    ImDrawVert& vertex = list.VtxBuffer[i];
    // y runs down, so a vertex 10 pixels above the baseline moves right by 2, and one below it
    // moves left.
    vertex.pos.x += (baseline - vertex.pos.y) * kItalicSlant;
  }
}

}  // namespace

void TextPainter::Draw(ImDrawList& list, const Text& text, const PixelRect& box, float pixelSize,
                       ControlLook look, bool caret) {
  // Negated so that NaN is turned away along with sizes below one pixel.
  if (!(pixelSize >= 1.0f)) return;
  const FontMetrics metrics(fonts_, pixelSize);
  layout_.LayOut(text.runs(), text.alignment, box.size(), pixelSize, metrics);
  const Vec2 origin = glm::round(box.min);
  // All shadows go down before any text, so the shadow of one piece cannot darken the letters of
  // its neighbour.
  DrawPieces(list, text, origin, pixelSize, look, true);
  DrawPieces(list, text, origin, pixelSize, look, false);
  if (!caret) return;
  const Color color = Tinted(text.color, look);
  const Vec2 top = origin + layout_.caret();
  // The caret is centred on the pen position: 1.4 pixels wide for 20 pixel text, and no thinner
  // than 1 for small text.
  const float halfWidth = std::max(1.0f, kCaretWidthPerPixel * pixelSize) * 0.5f;
  list.AddRectFilled(ImVec2(top.x - halfWidth, top.y), ImVec2(top.x + halfWidth, top.y + pixelSize),
                     ToImGuiColor(color));
}

void TextPainter::DrawPieces(ImDrawList& list, const Text& text, Vec2 origin, float pixelSize,
                             ControlLook look, bool shadow) {
  // A whole number of pixels: size 40 gives 2.5, which rounds to 3, and small text still gets 1.
  const float offset =
      shadow ? std::max(1.0f, std::round(pixelSize * kShadowOffsetPerPixel)) : 0.0f;
  for (const TextLayout::Piece& piece : layout_.pieces()) {
    const TextRun& run = text.runs()[piece.run];
    Color color = Tinted(text.ColorOf(run), look);
    if (shadow) {
      // Judged on the tinted colour, so the control's look has a say in whether the shadow is
      // drawn.
      if (Luminance(color) < kShadowLuminance) continue;
      color = Color{0.0f, 0.0f, 0.0f, color.a * kShadowAlpha};
    }
    if (color.a <= 0.0f) continue;
    const ImFont& font = fonts_.Pick(pixelSize, run.bold);
    const Vec2 at = glm::round(origin + piece.position) + Vec2(offset);
    const char* begin = run.text.data() + piece.begin;
    // AddText appends to a buffer shared with everything drawn before, so Slant needs to know
    // where this piece's vertices begin.
    const int firstVertex = list.VtxBuffer.Size;
    list.AddText(&font, pixelSize, ImVec2(at.x, at.y), ToImGuiColor(color), begin,
                 run.text.data() + piece.end);
    if (run.italic) Slant(list, firstVertex, at.y + font.Ascent * pixelSize / font.FontSize);
  }
}

}  // namespace engine
