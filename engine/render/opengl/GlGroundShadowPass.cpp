/*
 * Darkens what is already drawn by blending patches whose alpha is the share of light to remove.
 * The vertex shader hands on each patch's shape and a fog factor, the fragment shader turns the
 * distance beyond the footprint into a smooth fade, and Draw sets the state and uniforms before
 * drawing the given index range.
 */
#include "engine/render/opengl/GlGroundShadowPass.h"

#include <glm/gtc/type_ptr.hpp>

namespace engine {

namespace {

// Fog depth is measured along uForward, which must have unit length. The 1e-3 floor avoids
// dividing by zero when the fog range is empty.
constexpr const char* kVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aShape;   // half size x, half size z, fade
layout(location = 2) in vec2 aOffset;  // from the patch's centre
uniform mat4 uViewProjection;
uniform vec3 uEye;
uniform vec3 uForward;
uniform vec2 uFogRange;
out vec3 vShape;
out vec2 vOffset;
out float vClear;
void main() {
  gl_Position = uViewProjection * vec4(aPosition, 1.0);
  vShape = aShape;
  vOffset = aOffset;
  float depth = dot(aPosition - uEye, uForward);
  vClear = 1.0 - clamp((depth - uFogRange.x) / max(uFogRange.y - uFogRange.x, 1e-3), 0.0, 1.0);
}
)";

// Halfway through the fade, away is 0.5 and shade is 1 - 0.25 * 2 = 0.5; with strength 0.42 and no
// fog, alpha is 0.21.
constexpr const char* kFragment = R"(#version 330 core
uniform float uStrength;
in vec3 vShape;
in vec2 vOffset;
in float vClear;
out vec4 fragColor;
void main() {
  vec2 outside = max(abs(vOffset) - vShape.xy, 0.0);
  float away = min(length(outside) / max(vShape.z, 1e-3), 1.0);
  float shade = 1.0 - away * away * (3.0 - 2.0 * away);
  fragColor = vec4(0.0, 0.0, 0.0, uStrength * shade * vClear);
}
)";

}  // namespace

GlGroundShadowPass::GlGroundShadowPass()
    : program_("ground shadows", kVertex, kFragment),
      viewProjection_(program_.Uniform("uViewProjection")),
      eye_(program_.Uniform("uEye")),
      forward_(program_.Uniform("uForward")),
      fogRange_(program_.Uniform("uFogRange")),
      strength_(program_.Uniform("uStrength")) {}

void GlGroundShadowPass::Draw(const GlSceneGeometry& geometry, MergedGeometry::IndexRange patches,
                              const Mat4& viewProjection, Vec3 eye, Vec3 forward,
                              Vec2 fogRange) const {
  if (patches.count == 0) return;
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  // The result is the old colour times 1 - alpha, so overlapping patches compound: two at 0.42
  // leave 0.58 * 0.58, about 0.34.
  glBlendFunc(GL_ZERO, GL_ONE_MINUS_SRC_ALPHA);
  glUseProgram(program_.id());
  glUniformMatrix4fv(viewProjection_, 1, GL_FALSE, glm::value_ptr(viewProjection));
  glUniform3fv(eye_, 1, glm::value_ptr(eye));
  glUniform3fv(forward_, 1, glm::value_ptr(forward));
  glUniform2fv(fogRange_, 1, glm::value_ptr(fogRange));
  glUniform1f(strength_, kStrength);
  geometry.Draw(patches);
}

}  // namespace engine
