#include "engine/render/opengl/GlEdgeSmoothing.h"

namespace engine {

namespace {

// Two triangles exactly over the target, their corners from the vertex number: a software
// rasterizer shades that as a rectangle, without the edge tests and clipping of one triangle
// reaching past the target.
constexpr const char* kVertex = R"(#version 330 core
const vec2 kCorners[6] = vec2[6](vec2(0.0, 0.0), vec2(1.0, 0.0), vec2(0.0, 1.0),
                                 vec2(0.0, 1.0), vec2(1.0, 0.0), vec2(1.0, 1.0));
void main() {
  gl_Position = vec4(kCorners[gl_VertexID] * 2.0 - 1.0, 0.0, 1.0);
}
)";

// The pixel and its four neighbours: where their brightness differs sharply, the edge runs
// across the larger of the two gradients, and the pixel is blended with the neighbour across it
// that differs most, by how much the pixel stands out of its neighbours' mean (the share a
// pixel-stepped edge covers of it), at most half.
constexpr const char* kFragment = R"(#version 330 core
uniform sampler2D uPicture;
out vec4 fragColor;
float Luma(vec3 c) { return dot(c, vec3(0.299, 0.587, 0.114)); }
void main() {
  ivec2 at = ivec2(gl_FragCoord.xy);
  ivec2 last = textureSize(uPicture, 0) - 1;
  vec4 centre = texelFetch(uPicture, at, 0);
  vec3 north = texelFetch(uPicture, min(at + ivec2(0, 1), last), 0).rgb;
  vec3 south = texelFetch(uPicture, max(at - ivec2(0, 1), ivec2(0)), 0).rgb;
  vec3 east = texelFetch(uPicture, min(at + ivec2(1, 0), last), 0).rgb;
  vec3 west = texelFetch(uPicture, max(at - ivec2(1, 0), ivec2(0)), 0).rgb;
  float m = Luma(centre.rgb);
  float n = Luma(north), s = Luma(south), e = Luma(east), w = Luma(west);
  float lowest = min(m, min(min(n, s), min(e, w)));
  float highest = max(m, max(max(n, s), max(e, w)));
  float range = highest - lowest;
  float standsOut = abs((n + s + e + w) * 0.25 - m) / max(range, 1e-4);
  float blend = range < max(0.05, highest * 0.1) ? 0.0 : min(standsOut, 1.0) * 0.5;
  bool acrossRows = abs(n + s - 2.0 * m) >= abs(e + w - 2.0 * m);
  vec3 across = acrossRows ? (abs(n - m) >= abs(s - m) ? north : south)
                           : (abs(e - m) >= abs(w - m) ? east : west);
  fragColor = vec4(mix(centre.rgb, across, blend), centre.a);
}
)";

}  // namespace

GlEdgeSmoothing::GlEdgeSmoothing()
    : program_("edge smoothing", kVertex, kFragment), picture_(program_.Uniform("uPicture")) {
  glGenVertexArrays(1, &vertexArray_);
}

GlEdgeSmoothing::~GlEdgeSmoothing() {
  glDeleteVertexArrays(1, &vertexArray_);
}

const GlFramebuffer* GlEdgeSmoothing::Smooth(GLuint picture, int width, int height) {
  if (!target_.Ensure(width, height, 0, GlFramebuffer::Depth::None)) return nullptr;
  glBindFramebuffer(GL_FRAMEBUFFER, target_.id());
  glViewport(0, 0, width, height);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glDisable(GL_BLEND);
  glUseProgram(program_.id());
  glUniform1i(picture_, 0);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, picture);
  glBindSampler(0, 0);
  glBindVertexArray(vertexArray_);
  glDrawArrays(GL_TRIANGLES, 0, 6);
  glBindVertexArray(0);
  return &target_;
}

}  // namespace engine
