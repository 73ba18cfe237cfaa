#pragma once

#include "engine/render/QualitySettings.h"

namespace engine {

// How the renderer carries out a quality level:
//   resolution  the 3D view renders offscreen at this fraction of the window (clamped to
//               [0.25, 1]) and is stretched to fill it, or copied at 1.
//   samples     multisampling, cut to what the driver offers; 0 is off.
//   fog         Off: no fog, lighting per vertex. Simple: fog and lighting per vertex.
//               Full: fog and lighting per pixel (round shapes and lamp light shade smoothly).
//   textures    Off: blended from the four nearest texels of the nearest mipmap level. Simple
//               and Full: also blended between levels, so distant tiles do not shimmer.
//   shadows     the sun's shadow map, shadowMapSize texels a side (clamped to [256, 4096]) round
//               the view out to shadowDistance metres, looked up in the pixel at every fog
//               detail: once (a 2x2 filtered edge) or, soft, four times. Only casters the big
//               boxes (roofs) do not already hide from the sun are drawn into it. Off, zero or a
//               broken distance: no sun shadows at all. The soft patches under what stands on the
//               ground are drawn at every level.
//   antialiasing  an edge-smoothing pass goes over the 3D view at its own size; below the
//               window's size it is then stretched with filtering (by the picture pass: on a
//               software rasterizer a filtered blit costs several times as much), so the
//               stretch blends the smoothed steps instead of doubling them.
//   detail      round shapes coarsen by their size in render pixels (DrawList), so a lower
//               resolution also draws fewer triangles.
// Without a shadow map the sun is kept out from under the roofs nearest the camera, so store
// insides look alike at every level.
// Every level lights with the sun, the sky and the ground, the four lamps nearest the camera,
// the materials' gloss and emission and a filmic tone curve. A software rasterizer (llvmpipe)
// gets no multisampling unless GlRendererOptions asks: there it costs more than the rest of the
// frame, so there the levels differ by resolution, fog, shadows and per-pixel light alone.
// With the default levels, all of them smoothed:
//   Very Low   50%, no fog, no shadow map
//   Low        55%, fog
//   Medium     60%, fog, 1024 shadow map over 18 m
//   High       80%, fog, 1536 soft over 24 m, 2x
//   Very High  100%, per pixel, 2048 soft over 30 m, 4x
//   Ultra      100%, per pixel, 2048 soft over 40 m, 8x (as far as the driver goes)
enum class TextureFilter { Bilinear, Trilinear };

struct RenderQuality {
  float resolutionScale = 1.0f;
  int samples = 0;
  FogDetail fog = FogDetail::Full;
  TextureFilter textures = TextureFilter::Trilinear;
  int shadowMapSize = 0;  // 0: no shadow map
  float shadowDistance = 0.0f;
  bool softShadows = false;
  bool antialiasing = false;

  static RenderQuality For(const QualityLevel& level, int maxSamples);
  // The offscreen size for a window side: at least one pixel.
  int Scaled(int windowSide) const;
};

}  // namespace engine
