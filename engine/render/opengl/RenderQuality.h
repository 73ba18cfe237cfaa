#pragma once

#include "engine/render/QualitySettings.h"

namespace engine {

// How the renderer carries out a quality level:
//   resolution  the 3D view renders offscreen at this fraction of the window (clamped to
//               [0.25, 1]) and is stretched to fill it, or copied at 1.
//   samples     multisampling, cut to what the driver offers; 0 is off.
//   fog         Off: no fog, lighting per vertex. Simple: fog and lighting per vertex.
//               Full: fog and lighting per pixel (round shapes shade smoothly).
//   textures    Off: the nearest texel of the nearest mipmap level, which costs a software
//               rasterizer least and keeps checkered floors crisp. Simple: blended from the four
//               nearest texels of the nearest level. Full: also blended between levels.
//   detail      round shapes coarsen by their size in render pixels (DrawList), so a lower
//               resolution also draws fewer triangles.
// A software rasterizer (llvmpipe) gets no multisampling unless GlRendererOptions asks: there
// it costs more than the rest of the frame.
// With the default levels: Very Low 50% / no MSAA / no fog, Low 65% / no MSAA / simple,
// Medium 80% / no MSAA / simple, High 100% / 2x / simple, Very High 100% / 4x / full,
// Ultra 100% / 8x (as far as the driver goes) / full. Shadows are not drawn at any level.
enum class TextureFilter { Nearest, Bilinear, Trilinear };

struct RenderQuality {
  float resolutionScale = 1.0f;
  int samples = 0;
  FogDetail fog = FogDetail::Full;
  TextureFilter textures = TextureFilter::Trilinear;

  static RenderQuality For(const QualityLevel& level, int maxSamples);
  // The offscreen size for a window side: at least one pixel.
  int Scaled(int windowSide) const;
};

}  // namespace engine
