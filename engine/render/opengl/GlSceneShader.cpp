#include "engine/render/opengl/GlSceneShader.h"

#include <string>
#include <string_view>

#include <glm/gtc/type_ptr.hpp>

namespace engine {

namespace {

// Attribute locations match GlSceneGeometry; positions and normals come in world space.
constexpr std::string_view kShared = R"(
uniform vec3 uToLight;
uniform vec3 uLightColor;
uniform float uAmbient;
uniform vec2 uFogRange;

vec3 Lighting(vec3 normal) {
  float lambert = max(dot(normalize(normal), uToLight), 0.0);
  return vec3(uAmbient) + (1.0 - uAmbient) * lambert * uLightColor;
}

// The sun's Blinn-Phong highlight on a surface of `gloss`, seen along `toEye`; tighter and
// brighter as the gloss grows, none on faces turned from the sun.
vec3 Highlight(vec3 normal, vec3 toEye, float gloss) {
  vec3 n = normalize(normal);
  float facing = step(0.0, dot(n, uToLight));
  float spread = max(dot(n, normalize(uToLight + normalize(toEye))), 0.0);
  return uLightColor * (facing * gloss * pow(spread, mix(8.0, 96.0, gloss)));
}

float FogAmount(float depth) {
#if FOG
  return clamp((depth - uFogRange.x) / (uFogRange.y - uFogRange.x), 0.0, 1.0);
#else
  return 0.0;
#endif
}
)";

constexpr std::string_view kVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in vec4 aSurface;

uniform mat4 uViewProjection;
uniform vec3 uCameraPosition;
uniform vec3 uCameraForward;
uniform vec3 uFogColor;

#if TEXTURED
out vec2 vUv;
#endif
#if PER_PIXEL
out vec4 vColor;
out vec4 vSurface;
out vec3 vNormal;
out vec3 vToEye;
out float vDepth;
#else
// Lit and fogged here, so the rasterizer interpolates little and the pixel does little.
out vec4 vTint;
#if TEXTURED
out vec3 vAdd;  // highlight, emission and fog, over the tinted texture
#endif
#endif

void main() {
  gl_Position = uViewProjection * vec4(aPosition, 1.0);
  vec3 normal = aNormal;
  float depth = dot(aPosition - uCameraPosition, uCameraForward);
#if TEXTURED
  vUv = aUv;
#endif
#if PER_PIXEL
  vColor = aColor;
  vSurface = aSurface;
  vNormal = normal;
  vToEye = uCameraPosition - aPosition;
  vDepth = depth;
#else
  vec3 lit = aColor.rgb * Lighting(normal);
  vec3 add = Highlight(normal, uCameraPosition - aPosition, aSurface.a) + aSurface.rgb;
  float fog = FogAmount(depth);
#if TEXTURED
  vTint = vec4(lit * (1.0 - fog), aColor.a);
  vAdd = add * (1.0 - fog) + uFogColor * fog;
#else
  vTint = vec4(mix(lit + add, uFogColor, fog), aColor.a);
#endif
#endif
}
)";

constexpr std::string_view kFragment = R"(
uniform sampler2D uTexture;
uniform vec3 uFogColor;

#if TEXTURED
in vec2 vUv;
#endif
#if PER_PIXEL
in vec4 vColor;
in vec4 vSurface;
in vec3 vNormal;
in vec3 vToEye;
in float vDepth;
#else
in vec4 vTint;
#if TEXTURED
in vec3 vAdd;
#endif
#endif

out vec4 fragColor;

void main() {
#if PER_PIXEL
#if TEXTURED
  vec4 albedo = texture(uTexture, vUv) * vColor;
#else
  vec4 albedo = vColor;
#endif
  vec3 lit = albedo.rgb * Lighting(vNormal) + Highlight(vNormal, vToEye, vSurface.a) + vSurface.rgb;
  fragColor = vec4(mix(lit, uFogColor, FogAmount(vDepth)), albedo.a);
#elif TEXTURED
  fragColor = texture(uTexture, vUv) * vTint + vec4(vAdd, 0.0);
#else
  fragColor = vTint;
#endif
}
)";

std::string Source(FogDetail detail, bool textured, std::string_view stage) {
  std::string source = "#version 330 core\n";
  source += textured ? "#define TEXTURED 1\n" : "#define TEXTURED 0\n";
  source += detail == FogDetail::Full ? "#define PER_PIXEL 1\n" : "#define PER_PIXEL 0\n";
  source += detail == FogDetail::Off ? "#define FOG 0\n" : "#define FOG 1\n";
  source += kShared;
  source += stage;
  return source;
}

std::string_view Name(FogDetail detail) {
  switch (detail) {
    case FogDetail::Off:
      return "scene (no fog)";
    case FogDetail::Simple:
      return "scene (per vertex)";
    case FogDetail::Full:
      return "scene (per pixel)";
  }
  return "scene";
}

}  // namespace

GlSceneShader::GlSceneShader(FogDetail detail, bool textured)
    : program_(Name(detail), Source(detail, textured, kVertex),
               Source(detail, textured, kFragment)),
      viewProjection_(program_.Uniform("uViewProjection")),
      cameraPosition_(program_.Uniform("uCameraPosition")),
      cameraForward_(program_.Uniform("uCameraForward")),
      toLight_(program_.Uniform("uToLight")),
      lightColor_(program_.Uniform("uLightColor")),
      ambient_(program_.Uniform("uAmbient")),
      fogColor_(program_.Uniform("uFogColor")),
      fogRange_(program_.Uniform("uFogRange")),
      texture_(program_.Uniform("uTexture")) {}

void GlSceneShader::Use(const SceneLighting& lighting) const {
  glUseProgram(program_.id());
  glUniformMatrix4fv(viewProjection_, 1, GL_FALSE, glm::value_ptr(lighting.viewProjection));
  glUniform3fv(cameraPosition_, 1, glm::value_ptr(lighting.cameraPosition));
  glUniform3fv(cameraForward_, 1, glm::value_ptr(lighting.cameraForward));
  glUniform3fv(toLight_, 1, glm::value_ptr(lighting.toLight));
  glUniform3fv(lightColor_, 1, glm::value_ptr(lighting.lightColor));
  glUniform1f(ambient_, lighting.ambient);
  glUniform3f(fogColor_, lighting.fogColor.r, lighting.fogColor.g, lighting.fogColor.b);
  glUniform2f(fogRange_, lighting.fogStart, lighting.fogEnd);
  glUniform1i(texture_, 0);
}

}  // namespace engine
