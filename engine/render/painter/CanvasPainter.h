#pragma once

#include <imgui.h>

#include <vector>

#include "engine/render/painter/CanvasViewport.h"
#include "engine/render/painter/ControlLook.h"
#include "engine/render/painter/TextPainter.h"

namespace engine {

class Canvas;
class GlTextureCache;
class GameObject;
class Graphic;
class Image;
class InputField;
class RectTransform;
class UiFonts;

// Paints one screen canvas's tree into a draw list the way the UI event system hits it:
// parents below children, earlier siblings below later ones, inactive objects and disabled
// graphics skipped, masks clipping their subtree (a scroll rect's content is clipped to its
// viewport too).
class CanvasPainter {
 public:
  struct Frame {
    ImDrawList* list = nullptr;
    ImTextureID atlas = nullptr;
    ImVec2 whiteUv{0.0f, 0.0f};
    const InputField* focusedField = nullptr;
    bool caretShown = false;
  };

  CanvasPainter(const UiFonts& fonts, GlTextureCache& textures);

  void Paint(Canvas& canvas, const CanvasViewport& viewport, const Frame& frame);

 private:
  // What an object passes down to its children.
  struct Branch {
    PixelRect clip;
    ControlLook look = ControlLook::Normal;
    const Graphic* checkMark = nullptr;  // the enclosing toggle's
  };
  struct ContentClip {
    const RectTransform* content;
    PixelRect viewport;
  };

  void Visit(GameObject& object, Branch branch);
  void DrawGraphics(const GameObject& object, const PixelRect& box, float unitsScale,
                    const Branch& branch);
  void DrawImage(const Image& image, const PixelRect& box, const Branch& branch);
  void UseClip(const PixelRect& clip);

  GlTextureCache& textures_;
  TextPainter text_;
  // Set for the duration of Paint.
  const CanvasViewport* viewport_ = nullptr;
  const Frame* frame_ = nullptr;
  PixelRect currentClip_;
  std::vector<ContentClip> contentClips_;
};

}  // namespace engine
