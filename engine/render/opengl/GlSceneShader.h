#pragma once

#include <array>

#include "engine/core/Math.h"
#include "engine/render/Color.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/opengl/GlShaderProgram.h"

namespace engine {

// A lamp near the camera, as the shader lights with it.
struct PointLamp {
  Vec3 position{0.0f};
  float range = 0.0f;  // no light at or beyond it; 0: unused
  Vec3 color{0.0f};    // linear, times intensity
};

// What the scene shader needs once per frame. Light colours are linear (display values
// squared); so are surface colours once the shader has read them.
struct SceneLighting {
  static constexpr std::size_t kLamps = 4;
  static constexpr std::size_t kRoofs = 4;

  Mat4 viewProjection{1.0f};
  Vec3 cameraPosition{0.0f};
  Vec3 cameraForward = kForward;
  Vec3 toLight = kUp;      // unit vector from a surface toward the sun
  Vec3 lightColor{1.0f};   // colour times intensity
  Vec3 skyLight{0.3f};     // reaching faces turned up...
  Vec3 groundLight{0.1f};  // ...and down, blended between for the rest
  std::array<PointLamp, kLamps> lamps{};
  // Without a shadow map the sun is kept off what lies under these roofs: x and z from and to
  // (empty when from > to), and the height of their undersides.
  std::array<Vec4, kRoofs> roofAreas{Vec4(1.0f, 1.0f, 0.0f, 0.0f), Vec4(1.0f, 1.0f, 0.0f, 0.0f),
                                     Vec4(1.0f, 1.0f, 0.0f, 0.0f), Vec4(1.0f, 1.0f, 0.0f, 0.0f)};
  Vec4 roofBottoms{0.0f};
  Mat4 worldToShadowMap{1.0f};  // SunShadowView::toMap
  float shadowOffset = 0.0f;    // metres a surface is lifted along its normal before the look-up
  float shadowTexel = 0.0f;     // the map's texel in its texture coordinates
  float exposure = 1.0f;        // before the tone curve
  Color fogColor;
  float fogStart = 0.0f;  // view depth where fog begins...
  float fogEnd = 1.0f;    // ...and where it hides everything
};

enum class ShadowLookup { None, Single, Soft };

// The program meshes are drawn with: texture times instance colour lit by the sky and ground
// light, the lamps and the sun (its shadow map looked up in the pixel when there is one, else
// kept out from under the roofs), the
// sun's highlight on glossy surfaces and the surface's own emission on top, through a filmic
// tone curve, then linear fog by view depth towards the clear colour. Lighting is per vertex or
// per pixel as `detail` asks (see RenderQuality.h); lit per vertex, untextured and without a
// shadow map, a surface takes the tone curve and fog at its vertices too, and the pixel only
// copies. The shadow map is read from texture unit 1.
class GlSceneShader {
 public:
  // Untextured programs skip sampling and use the instance colour alone.
  GlSceneShader(FogDetail detail, bool textured, ShadowLookup shadows);

  // Makes the program current with these uniforms; meshes then bind texture unit 0.
  void Use(const SceneLighting& lighting) const;

 private:
  GlShaderProgram program_;
  GLint viewProjection_, cameraPosition_, cameraForward_, toLight_, lightColor_, skyLight_,
      groundLight_, lampPositions_, lampColors_, roofAreas_, roofBottoms_, shadowMatrix_,
      shadowOffset_, shadowTexel_, exposure_, fogColor_, fogRange_, texture_, shadowMap_;
};

}  // namespace engine
