/*
 * Copies a texture onto the currently bound framebuffer, either whole or only in given rectangles,
 * replacing or blending with what is there. Each Draw turns its rectangles into triangles in
 * target pixels, uploads them to one reused buffer and issues a single draw call. The caller binds
 * the target framebuffer first and passes its size, which sets both the viewport and the texture
 * coordinates.
 */
#include "engine/render/opengl/GlPicturePass.h"

namespace engine {

namespace {

// The picture always spans the whole target, and a part only selects where it shows. In an 800 by
// 600 target the corner (400, 150) gets uv (0.5, 0.25) and clip position (0, -0.5).
constexpr const char* kVertex = R"(#version 330 core
uniform vec2 uTargetSize;
layout(location = 0) in vec2 aCorner;
out vec2 vUv;
void main() {
  vUv = aCorner / uTargetSize;
  gl_Position = vec4(vUv * 2.0 - 1.0, 0.0, 1.0);
}
)";

constexpr const char* kFragment = R"(#version 330 core
uniform sampler2D uPicture;
in vec2 vUv;
out vec4 fragColor;
void main() {
  fragColor = texture(uPicture, vUv);
}
)";

// Two triangles a part, wound as the rasterizer's rectangle path expects.
void AddCorners(const FramebufferRect& part, std::vector<float>& corners) {
  // Positions count from the bottom left, as GL's do. A part at (10, 20) sized 30 by 40 reaches to
  // (40, 60).
  const auto x0 = static_cast<float>(part.x);
  const auto y0 = static_cast<float>(part.y);
  const auto x1 = static_cast<float>(part.x + part.width);
  const auto y1 = static_cast<float>(part.y + part.height);
  corners.insert(corners.end(), {x0, y0, x1, y0, x0, y1, x0, y1, x1, y0, x1, y1});
}

}  // namespace

GlPicturePass::GlPicturePass()
    : program_("picture", kVertex, kFragment),
      picture_(program_.Uniform("uPicture")),
      targetSize_(program_.Uniform("uTargetSize")) {
  glGenVertexArrays(1, &vertexArray_);
  glBindVertexArray(vertexArray_);
  glGenBuffers(1, &vertexBuffer_);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  glEnableVertexAttribArray(0);
  // This ties attribute 0 to vertexBuffer_, so Draw can refill the buffer without describing it
  // again.
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 2 * sizeof(float), nullptr);
  glBindVertexArray(0);
  glGenSamplers(1, &linear_);
  glSamplerParameteri(linear_, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glSamplerParameteri(linear_, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glSamplerParameteri(linear_, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glSamplerParameteri(linear_, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

GlPicturePass::~GlPicturePass() {
  glDeleteSamplers(1, &linear_);
  glDeleteVertexArrays(1, &vertexArray_);
  glDeleteBuffers(1, &vertexBuffer_);
}

void GlPicturePass::Draw(GLuint texture, int targetWidth, int targetHeight, Blend blend,
                         Filter filter) {
  // The span points at this local, which outlives the call below.
  const FramebufferRect whole{0, 0, targetWidth, targetHeight};
  Draw(texture, targetWidth, targetHeight, blend, std::span(&whole, 1), filter);
}

void GlPicturePass::Draw(GLuint texture, int targetWidth, int targetHeight, Blend blend,
                         std::span<const FramebufferRect> parts, Filter filter) {
  if (targetWidth <= 0 || targetHeight <= 0 || parts.empty()) return;
  // Clearing keeps the capacity, so repeated draws seldom allocate.
  corners_.clear();
  for (const FramebufferRect& part : parts) AddCorners(part, corners_);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  if (blend == Blend::Replace) {
    glDisable(GL_BLEND);
  } else {
    glEnable(GL_BLEND);
    glBlendEquation(GL_FUNC_ADD);
    // The texture's colour must already be multiplied by its alpha: 0.3 at alpha 0.5 over 0.8
    // gives 0.3 + 0.8 * 0.5 = 0.7.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  }
  glViewport(0, 0, targetWidth, targetHeight);
  glUseProgram(program_.id());
  glUniform1i(picture_, 0);
  glUniform2f(targetSize_, static_cast<float>(targetWidth), static_cast<float>(targetHeight));
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, texture);
  // A bound sampler overrides the texture's own filtering; 0 leaves the texture's settings in
  // force.
  glBindSampler(0, filter == Filter::Linear ? linear_ : 0);
  glBindVertexArray(vertexArray_);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  const auto bytes = static_cast<GLsizeiptr>(corners_.size() * sizeof(float));
  glBufferData(GL_ARRAY_BUFFER, bytes, corners_.data(), GL_STREAM_DRAW);
  // Two floats make a corner, so one part is 12 floats and 6 vertices.
  glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(corners_.size() / 2));
  glBindVertexArray(0);
  // Left bound, the sampler would also override later textures on unit 0.
  glBindSampler(0, 0);
  glDisable(GL_BLEND);
}

}  // namespace engine
