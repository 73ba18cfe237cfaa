#pragma once

#include <imgui.h>

#include "engine/render/painter/CanvasViewport.h"
#include "engine/render/painter/ControlLook.h"
#include "engine/render/painter/TextLayout.h"

namespace engine {

class Text;
class UiFonts;

// Draws labels: runs in their colours and faces, wrapped and aligned in the label's box, with a
// soft shadow under light text so it reads over the 3D scene.
class TextPainter {
 public:
  explicit TextPainter(const UiFonts& fonts) : fonts_(fonts) {}

  // `pixelSize` is the label's font size in pixels. With `caret`, a text cursor follows the
  // last character (the focused input field's label).
  void Draw(ImDrawList& list, const Text& text, const PixelRect& box, float pixelSize,
            ControlLook look, bool caret);

 private:
  void DrawPieces(ImDrawList& list, const Text& text, Vec2 origin, float pixelSize,
                  ControlLook look, bool shadow);

  const UiFonts& fonts_;
  TextLayout layout_;
};

}  // namespace engine
