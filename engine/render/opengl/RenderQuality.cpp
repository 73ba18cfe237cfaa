#include "engine/render/opengl/RenderQuality.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

TextureFilter FilterFor(FogDetail fog) {
  switch (fog) {
    case FogDetail::Off:
      return TextureFilter::Nearest;
    case FogDetail::Simple:
      return TextureFilter::Bilinear;
    case FogDetail::Full:
      break;
  }
  return TextureFilter::Trilinear;
}

}  // namespace

RenderQuality RenderQuality::For(const QualityLevel& level, int maxSamples) {
  const float scale =
      std::isfinite(level.resolutionScale) ? std::clamp(level.resolutionScale, 0.25f, 1.0f) : 1.0f;
  // One sample is no multisampling; drivers round other counts up to one they have.
  int samples = std::clamp(level.msaaSamples, 0, std::max(maxSamples, 0));
  if (samples == 1) samples = 0;
  const auto fog = static_cast<int>(level.fog);
  const bool knownFog =
      fog >= static_cast<int>(FogDetail::Off) && fog <= static_cast<int>(FogDetail::Full);
  const FogDetail fogDetail = knownFog ? level.fog : FogDetail::Full;
  return {scale, samples, fogDetail, FilterFor(fogDetail)};
}

int RenderQuality::Scaled(int windowSide) const {
  return std::max(1,
                  static_cast<int>(std::lround(static_cast<float>(windowSide) * resolutionScale)));
}

}  // namespace engine
