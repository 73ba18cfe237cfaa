#include "engine/render/opengl/RenderQuality.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// A map smaller than this shows blocks rather than shadows; larger ones cost more than they
// show on a 1080p window.
constexpr int kSmallestShadowMap = 256;
constexpr int kLargestShadowMap = 4096;

}  // namespace

RenderQuality RenderQuality::For(const QualityLevel& level, int maxSamples) {
  RenderQuality quality;
  quality.resolutionScale =
      std::isfinite(level.resolutionScale) ? std::clamp(level.resolutionScale, 0.25f, 1.0f) : 1.0f;
  // One sample is no multisampling; drivers round other counts up to one they have.
  quality.samples = std::clamp(level.msaaSamples, 0, std::max(maxSamples, 0));
  if (quality.samples == 1) quality.samples = 0;
  const auto fog = static_cast<int>(level.fog);
  const bool knownFog =
      fog >= static_cast<int>(FogDetail::Off) && fog <= static_cast<int>(FogDetail::Full);
  quality.fog = knownFog ? level.fog : FogDetail::Full;
  quality.textures =
      quality.fog == FogDetail::Off ? TextureFilter::Bilinear : TextureFilter::Trilinear;
  const bool shadows = level.shadows && level.shadowMapSize > 0 &&
                       std::isfinite(level.shadowDistance) && level.shadowDistance > 0.0f;
  if (shadows) {
    quality.shadowMapSize = std::clamp(level.shadowMapSize, kSmallestShadowMap, kLargestShadowMap);
    quality.shadowDistance = level.shadowDistance;
    quality.softShadows = level.softShadows;
  }
  quality.antialiasing = level.antialiasing;
  return quality;
}

int RenderQuality::Scaled(int windowSide) const {
  return std::max(1,
                  static_cast<int>(std::lround(static_cast<float>(windowSide) * resolutionScale)));
}

}  // namespace engine
