#pragma once

#include <imgui.h>

#include "engine/render/painter/CanvasViewport.h"
#include "engine/render/painter/ImageFill.h"

namespace engine {

// How an image's pixels are coloured: a sprite (uv 0..1 over the box, v up) or the atlas's
// white texel for a flat colour.
struct ImageSurface {
  ImTextureID texture = nullptr;
  bool sprite = false;
  ImVec2 whiteUv{0.0f, 0.0f};
  ImU32 color = 0;
};

// The painter's panel style: rounded corners, square where a corner meets the viewport's edge
// so full-screen covers stay full.
struct PanelCorners {
  float radius = 0.0f;
  ImDrawFlags flags = ImDrawFlags_RoundCornersNone;
};
PanelCorners PanelCornersOf(const PixelRect& box, Vec2 viewportSize, float radius);

// The shown part of an image in `box`; flat colours get the corners, sprites stay square.
void DrawImage(ImDrawList& list, const PixelRect& box, const ImageFill& fill,
               const ImageSurface& surface, const PanelCorners& corners, const PixelRect& clip);

// A toggle's check mark drawn as a tick across the box.
void DrawCheckMark(ImDrawList& list, const PixelRect& box, ImU32 color);

}  // namespace engine
