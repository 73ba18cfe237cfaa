#pragma once

#include "engine/core/Math.h"
#include "engine/render/Color.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/opengl/GlShaderProgram.h"

namespace engine {

// What the scene shader needs once per frame.
struct SceneLighting {
  Mat4 viewProjection{1.0f};
  Vec3 cameraPosition{0.0f};
  Vec3 cameraForward = kForward;
  Vec3 toLight = kUp;     // unit vector from a surface toward the directional light
  Vec3 lightColor{1.0f};  // colour times intensity
  float ambient = 0.35f;  // share of a surface's colour lit regardless of the light
  Color fogColor;
  float fogStart = 0.0f;  // view depth where fog begins...
  float fogEnd = 1.0f;    // ...and where it hides everything
};

// The program meshes are drawn with: texture times instance colour, ambient plus Lambert from
// one directional light, its highlight on glossy surfaces, the surface's own emission on top,
// and linear fog by view depth, per vertex or per pixel as `detail` asks (see RenderQuality.h).
class GlSceneShader {
 public:
  // Untextured programs skip sampling and use the instance colour alone.
  GlSceneShader(FogDetail detail, bool textured);

  // Makes the program current with these uniforms; meshes then bind texture unit 0.
  void Use(const SceneLighting& lighting) const;

 private:
  GlShaderProgram program_;
  GLint viewProjection_, cameraPosition_, cameraForward_, toLight_, lightColor_, ambient_,
      fogColor_, fogRange_, texture_;
};

}  // namespace engine
